#pragma once

// The revision of a multi-line edit's text: a number that changes with every
// change of the text (typed, pasted, inserted, set or undone), so that text
// read from the edit before can be known to be still its text. Reading a
// large text back from an edit walks its whole document.

namespace owl {

class TEdit;

// -1 for an edit that keeps none (a single-line edit, or one not made yet).
int TextRevision(const TEdit& edit);

}  // namespace owl
