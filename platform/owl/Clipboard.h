#pragma once

// The system clipboard, opened and closed around each use. Formats are
// numbers: CF_TEXT (plain text), CF_BITMAP (an image), and the formats that
// RegisterFormat names ("CF_TREVALINOR" travels as MIME type
// "application/x-trevalinor"). What is put between Open and Close is
// published at Close; Empty clears what was there.

#include <string>

#include "platform/owl/Defs.h"

namespace owl {

class TWindow;
class TBitmap;

constexpr uint CF_TEXT = 1, CF_BITMAP = 2;

class TClipboard {
public:
    TClipboard();
    ~TClipboard();
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;

    bool Open(TWindow* owner = nullptr);
    bool IsOpen() const { return Opened; }
    void Close();
    bool Empty();
    // The number of a named format (the same name gives the same number); 0 on failure.
    static uint RegisterFormat(const std::string& name);
    bool IsFormatAvailable(uint format) const;
    bool SetText(uint format, const std::string& data);
    bool GetText(uint format, std::string& data) const;
    bool SetBitmap(const TBitmap& bitmap);

private:
    struct Impl;
    Impl* P;
    bool Opened = false;
};

}  // namespace owl
