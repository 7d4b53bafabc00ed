/*
 * Declares the gadgets that fill the main window's status and control bars, and the bars that hold
 * them. Each gadget carries an id and its own settings. A gadget window owns its gadgets in
 * insertion order, and each bar type turns them into a Qt widget for a frame through Build.
 */
#pragma once

// The main window's bars: a status bar holding text gadgets, and a control
// (tool) bar holding command buttons and separators. A bar owns its gadgets;
// the frame owns the bars inserted into it.

#include <memory>
#include <string>
#include <vector>

#include "platform/owl/Defs.h"

class QWidget;

namespace owl {

class TFrameWindow;
class TWindow;

class TGadgetWindowFont {
public:
    explicit TGadgetWindowFont(int pointSize = 8, bool bold = false, bool italic = false)
        : PointSize(pointSize), Bold(bold), Italic(italic) {}
    int PointSize;
    bool Bold;
    bool Italic;
};

class TGadget {
public:
    enum TBorderStyle { None, Plain, Raised, Recessed, Embossed };
    virtual ~TGadget() = default;
    int GetId() const { return Id; }

protected:
    // The constructor is protected, so only derived gadgets can be made.
    explicit TGadget(int id = 0) : Id(id) {}
    int Id;
};

class TTextGadget : public TGadget {
public:
    enum TAlign { Left, Center, Right };
    TTextGadget(int id = 0, TBorderStyle border = Recessed, TAlign align = Left, uint numChars = 10,
                const std::string& text = "");
    ~TTextGadget() override;
    void SetText(const std::string& text);
    const std::string& GetText() const { return Text; }
    QWidget* GetWidget() const;

private:
    // The status bar can read the text, alignment and character count kept here.
    friend class TStatusBar;
    std::string Text;
    TAlign Align;
    uint NumChars;
    struct Impl;
    std::unique_ptr<Impl> P;
};

class TButtonGadget : public TGadget {
public:
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };
    // The gadget's id is the command id, which ties the button to the frame's commands.
    TButtonGadget(const TResId& glyph, int commandId, TType type = Command, bool enabled = false,
                  TState state = Up, bool sharedGlyph = false)
        : TGadget(commandId), Glyph(glyph), Enabled(enabled) {
        (void)type, (void)state, (void)sharedGlyph;
    }
    TResId Glyph;
    bool Enabled;
};

class TSeparatorGadget : public TGadget {
public:
    // Every separator has id 0.
    explicit TSeparatorGadget(int size = 6) : Size(size) {}
    int Size;
};

class TGadgetWindow {
public:
    enum TTileDirection { Horizontal, Vertical };
    virtual ~TGadgetWindow();
    // Takes ownership of the gadget; it goes after the last one.
    void Insert(TGadget& gadget);
    // A read-only view: the gadgets stay owned by the bar.
    const std::vector<std::unique_ptr<TGadget>>& GetGadgets() const { return Gadgets; }
    static void EnableFlatStyle(uint mask = 0xFFFF) { (void)mask; }
    // Builds the bar's widget for frame (done by the frame).
    virtual QWidget* Build(TFrameWindow& frame) = 0;

protected:
    // Owned gadgets, in the order they were inserted.
    std::vector<std::unique_ptr<TGadget>> Gadgets;
};

class TStatusBar : public TGadgetWindow {
public:
    enum TModeIndicator { NoIndicators = 0 };
    explicit TStatusBar(TWindow* parent = nullptr, TGadget::TBorderStyle style = TGadget::Recessed,
                        uint modeIndicators = 0, int fontHeight = 0,
                        const std::string& fontFace = "");
    QWidget* Build(TFrameWindow& frame) override;

private:
    int FontHeight;
    std::string FontFace;
};

class TControlBar : public TGadgetWindow {
public:
    explicit TControlBar(TWindow* parent = nullptr, TTileDirection direction = Horizontal,
                         TGadgetWindowFont* font = nullptr);
    ~TControlBar() override;
    QWidget* Build(TFrameWindow& frame) override;

private:
    std::unique_ptr<TGadgetWindowFont> Font;
};

}  // namespace owl
