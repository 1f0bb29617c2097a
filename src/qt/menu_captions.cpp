#include "qt/menu_captions.h"

#include <set>
#include <vector>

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
    // Own letters first, in the bar's order; a letter given twice stays with
    // the first caption, the later one is treated as giving none.
    std::set<char16_t> taken;
    std::vector<bool> keeps(std::size_t(captions.size()), false);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (const QChar m = OwnMnemonic(captions[i]); !m.isNull()) {
            keeps[std::size_t(i)] = taken.insert(m.unicode()).second;
        }
    }
    QStringList out;
    out.reserve(captions.size());
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (keeps[std::size_t(i)]) {
            out << captions[i];
            continue;
        }
        const QString bare = WithoutMnemonic(captions[i]);
        QString shown = bare;
        for (qsizetype k = 0; k < bare.size(); ++k) {
            if (bare[k] == '&') {
                ++k; // a drawn ampersand
                continue;
            }
            if (bare[k].isLetterOrNumber() && taken.insert(bare[k].toUpper().unicode()).second) {
                shown.insert(k, '&');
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
