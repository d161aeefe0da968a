#include "descriptionbox.h"

#include <QEvent>
#include <QPainter>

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
    if (const int extra = m_frame.thickness())
        setViewportMargins(extra, extra, extra, extra);
    setPlainText(text);
}

bool DescriptionBox::event(QEvent *event)
{
    const bool handled = PlainText<QTextEdit>::event(event);
    if (event->type() == QEvent::Paint && m_frame.thickness()) {
        QPainter painter(this);
        QRect ring = contentsRect();
        for (Bevel cut : {m_frame.outer, m_frame.inner}) {
            if (cut == Bevel::None)
                continue;
            const bool raised = cut == Bevel::Raised;
            const QColor light = palette().color(QPalette::Light);
            const QColor dark = palette().color(QPalette::Dark);
            painter.setPen(raised ? light : dark);
            painter.drawLine(ring.topLeft(), ring.topRight());
            painter.drawLine(ring.topLeft(), ring.bottomLeft());
            painter.setPen(raised ? dark : light);
            painter.drawLine(ring.bottomLeft(), ring.bottomRight());
            painter.drawLine(ring.topRight(), ring.bottomRight());
            ring.adjust(1, 1, -1, -1);
        }
    }
    return handled;
}

} // namespace velorna
