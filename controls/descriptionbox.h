// Rich-text box: an editable, word-wrapping plain-text area without scroll bars, the description
// box of the catalogue pages and the albums.
#pragma once

#include "plaintext.h"
#include "look.h"

#include <QTextEdit>

namespace velorna {

// The optional frame drawn around the sunken border: each cut is a one-pixel ring.
struct ExtraFrame
{
    Bevel outer = Bevel::None;
    Bevel inner = Bevel::None;
    int thickness() const { return (outer != Bevel::None) + (inner != Bevel::None); }
};

class DescriptionBox : public PlainText<QTextEdit>
{
    Q_OBJECT

public:
    DescriptionBox(QWidget *parent, const char *name, const QRect &geometry, const Font &font,
                   const QString &text, Colour background = colours::Window,
                   ExtraFrame frame = {});

protected:
    bool event(QEvent *event) override;
    void initStyleOption(QStyleOptionFrame *option) const override;

private:
    ExtraFrame m_frame;
};

// Shared by both text box kinds: colours, and a selection that hides while unfocused.
void applyTextBoxColours(QWidget *box, const Font &font, Colour background);

} // namespace velorna
