// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pseudo-translation as the program's one catalogue, which also answers for Qt's own texts (from
// qtbase in the desktop's language, or as Qt wrote them) and notes every question it is asked: a text
// of ours that it does not hold was asked for under a context lupdate did not file it under, or is
// missing from the template; and what Qt's texts came to, which a window shows beside ours.

#include "common/testsupport.h"

#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QTranslator>

class PseudoCatalogue : public QTranslator {
public:
    bool load(const QString &pseudoFile)
    {
        // No catalogue of Qt's for English: its texts are then as Qt wrote them.
        const bool qtTranslated = m_qt.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Q_UNUSED(qtTranslated)
        return m_pseudo.load(pseudoFile);
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        const QMutexLocker lock(&m_mutex);
        if (isQtContext(context)) {
            const QString qt = m_qt.translate(context, sourceText, disambiguation, n);
            const QString shown = qt.isEmpty() ? QString::fromUtf8(sourceText) : qt;
            m_qtTexts[shown].insert(QString::fromUtf8(context));
            return qt;
        }
        if (!m_marking)
            return {};
        const QString ours = m_pseudo.translate(context, sourceText, disambiguation, n);
        if (ours.isEmpty() && sourceText && *sourceText)
            m_missed.insert(QStringLiteral("%1 / %2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText)));
        return ours;
    }

    bool isEmpty() const override { return false; }

    // With marking off, the program's texts stay English and Qt's are still noted.
    void setMarking(bool on)
    {
        const QMutexLocker lock(&m_mutex);
        m_marking = on;
    }

    // Texts of ours asked for and not found, "context / text".
    QStringList missed() const
    {
        const QMutexLocker lock(&m_mutex);
        QStringList out(m_missed.cbegin(), m_missed.cend());
        out.sort();
        return out;
    }

    // What Qt's own texts came to, each with the contexts it came from.
    QHash<QString, QSet<QString>> qtTexts() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_qtTexts;
    }

    void forgetMissed()
    {
        const QMutexLocker lock(&m_mutex);
        m_missed.clear();
    }

private:
    QTranslator m_pseudo;
    QTranslator m_qt;
    mutable QMutex m_mutex;
    bool m_marking = false;
    mutable QSet<QString> m_missed;
    mutable QHash<QString, QSet<QString>> m_qtTexts;
};
