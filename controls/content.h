// Access to the compiled-in content: the pictures and the text tables under content/.
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace velorna::content {

// The JPEG bytes of a picture, straight from the program's resources (no copy): at its own size,
// or with scale 2 the same picture drawn at twice its size for scaled displays. Empty if the
// picture is missing.
QByteArrayView picture(const QString &unit, const QString &control, int scale = 1);

// One text file: entries `KEY "text"`, one per line. The text runs from the first to the last
// double quote of its line and is kept exactly (trailing blanks, empty texts). A key written on
// several lines holds a list, in file order.
class TextTable
{
public:
    static TextTable parse(QByteArrayView utf8);

    // The key's first text, or an empty string if the key is absent.
    QString text(const QString &key) const;
    QStringList list(const QString &key) const { return m_entries.value(key); }
    bool contains(const QString &key) const { return m_entries.contains(key); }
    QStringList keys() const { return m_order; }

private:
    QHash<QString, QStringList> m_entries;
    QStringList m_order; // keys in order of first appearance
};

// The text table of a screen unit (content/texts/<unit>.txt), parsed once on first use.
const TextTable &texts(const QString &unit);

} // namespace velorna::content
