// What both text box kinds share: their whole text, read and replaced as plain text; Tab, the
// focus of a hidden box and releases over panels.
#pragma once

#include "panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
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

    // A box that is hidden gives up the keyboard focus, so keys typed next do not land in it
    // unseen; with no other text box in view the screen keeps the focus itself.
    void setVisible(bool visible) override
    {
        if (!visible && Editor::window()->focusWidget() == this)
            Editor::clearFocus();
        Editor::setVisible(visible);
    }

protected:
    // Tab only moves the focus. Tab-changes-focus inserts the tab after all when there is no other
    // control to move to, as on every screen of this program.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            event->ignore();
            return;
        }
        Editor::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        Editor::mouseReleaseEvent(event);
        releaseOverPanel(this, event);
    }
};

} // namespace velorna
