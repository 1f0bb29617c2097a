#include "qt/menu_captions.h"

#include <set>

namespace vanzo {

namespace {

// The letter after a single "&" ("&&" is a drawn ampersand); null for none.
QChar OwnMnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] != '&') {
            return caption[i + 1].toUpper();
        }
        ++i;
    }
    return {};
}

} // namespace

QStringList WithMnemonics(const QStringList& captions) {
    std::set<char16_t> taken;
    for (const QString& c : captions) {
        if (const QChar m = OwnMnemonic(c); !m.isNull()) {
            taken.insert(m.unicode());
        }
    }
    QStringList out;
    out.reserve(captions.size());
    for (const QString& c : captions) {
        if (!OwnMnemonic(c).isNull() || c.contains('&')) {
            out << c;
            continue;
        }
        QString shown = c;
        for (qsizetype i = 0; i < c.size(); ++i) {
            const QChar u = c[i].toUpper();
            if (c[i].isLetterOrNumber() && taken.insert(u.unicode()).second) {
                shown.insert(i, '&');
                break;
            }
        }
        out << shown;
    }
    return out;
}

QString WithoutMnemonic(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i; // "&&" stays a drawn ampersand; "&x" becomes x
            if (caption[i] == '&') {
                out += '&';
            }
        }
        out += caption[i];
    }
    return out;
}

} // namespace vanzo
