#include "descriptionbox.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace velorna {

void applyTextBoxColours(QWidget *box, const Font &font, Colour background)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background.resolve(pal));
    pal.setColor(QPalette::Text, font.colour.resolve(pal));
    // Without the focus the selection is kept but not shown.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Base));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Text));
    box->setPalette(pal);
}

DescriptionBox::DescriptionBox(QWidget *parent, const char *name, const QRect &geometry,
                               const Font &font, const QString &text, Colour background,
                               ExtraFrame frame)
    : PlainText<QTextEdit>(parent), m_frame(frame)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setFont(font.toQFont());
    applyTextBoxColours(this, font, background);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // The extra frame takes the outermost pixels; the sunken border (initStyleOption) and the
    // text lie inside it.
    if (const int extra = m_frame.thickness())
        setViewportMargins(extra, extra, extra, extra);
    setPlainText(text);
}

void DescriptionBox::initStyleOption(QStyleOptionFrame *option) const
{
    PlainText<QTextEdit>::initStyleOption(option);
    const int extra = m_frame.thickness();
    option->rect.adjust(extra, extra, -extra, -extra);
}

bool DescriptionBox::event(QEvent *event)
{
    const bool handled = PlainText<QTextEdit>::event(event);
    if (event->type() == QEvent::Paint && m_frame.thickness()) {
        QPainter painter(this);
        QRect ring = rect();
        for (Bevel cut : {m_frame.outer, m_frame.inner})
            ring = drawBevelRing(painter, ring, cut, palette());
    }
    return handled;
}

} // namespace velorna
