// What both text box kinds share: their whole text, read and replaced as plain text.
#pragma once

#include <QString>

namespace velorna {

template <typename Editor>
class PlainText : public Editor
{
public:
    using Editor::Editor;

    QString text() const { return Editor::toPlainText(); }

    // Replaces the whole text, typed text included; an equal text leaves caret and undo alone.
    void setText(const QString &text)
    {
        if (text != Editor::toPlainText())
            Editor::setPlainText(text);
    }
};

} // namespace velorna
