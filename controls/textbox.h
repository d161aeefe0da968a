// Multi-line text box: editable plain text with both scroll bars and no wrapping.
#pragma once

#include "plaintext.h"
#include "look.h"

#include <QPlainTextEdit>

namespace velorna {

class TextBox : public PlainText<QPlainTextEdit>
{
    Q_OBJECT

public:
    TextBox(QWidget *parent, const char *name, const QRect &geometry, const Font &font,
            const QString &text);
};

} // namespace velorna
