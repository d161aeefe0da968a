// Text boxes whose font and text wait until the box is first shown (not polished: Qt polishes
// every widget as soon as the event loop starts, hidden or not): loading a font and laying out text would otherwise be most of what creating the hidden
// screens costs at start-up.
#pragma once

#include "look.h"

#include <QApplication>
#include <QEvent>
#include <QString>

#include <utility>

namespace velorna {

template <typename Box>
class DeferredText : public Box
{
public:
    DeferredText(QWidget *parent, const Font &font, const QString &text)
        : Box(nullptr), m_font(font), m_pending(text)
    {
        // Qt lays the empty box out as it is made, loading the font it inherits. Made without a
        // parent it inherits the application's font, one font for every box, which it keeps
        // (all of its properties set) when it moves into its parent.
        QFont shared = QApplication::font();
        shared.setFamilies(shared.families());
        shared.setPointSizeF(shared.pointSizeF());
        shared.setWeight(shared.weight());
        shared.setStyle(shared.style());
        Box::setFont(shared);
        Box::setParent(parent);
    }

    // The whole text, whether the box has been shown yet or not.
    QString text() const { return m_ready ? Box::toPlainText() : m_pending; }

    // Replaces the whole text, typed text included; an equal text leaves caret and undo alone.
    void setText(const QString &text)
    {
        if (!m_ready)
            m_pending = text;
        else if (text != Box::toPlainText())
            Box::setPlainText(text);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_ready) {
            m_ready = true;
            Box::setFont(m_font.toQFont());
            Box::setPlainText(std::exchange(m_pending, QString()));
        }
        return Box::event(event);
    }

private:
    Font m_font;
    QString m_pending;
    bool m_ready = false;
};

} // namespace velorna
