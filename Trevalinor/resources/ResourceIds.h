#pragma once

// The resources of the main window. Command numbers are in CommandIds.h
// (menu, tool bar, accelerators) and PrivateCommandIds.h (what dialogs and
// windows send each other); each dialog's numbers are in its own <Dialog>Ids.h.

#include "platform/owl/Defs.h"

constexpr int IDM_MAIN = 999;         // menu
constexpr int IDA_MAIN = 1000;        // accelerator table
constexpr int IDI_TREVALINOR = 1002;  // icon group of the frame and the child windows
constexpr const char* IDD_ABOUT = "ABOUTBOX";
constexpr int IDC_DRAGDATA = 4045;  // the cursor while data rows are dragged
