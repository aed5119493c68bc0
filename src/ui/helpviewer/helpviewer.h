// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tempfolder.h"

#include <QMainWindow>
#include <QTextBrowser>

class QHelpEngine;
class QHelpEngineCore;
class QTabWidget;

namespace travamint::ui {

// Shows pages of the help file, read straight from it rather than from the disk.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngineCore *engine, QWidget *parent);
    QVariant loadResource(int type, const QUrl &name) override;
    void showPage(const QUrl &url) { setSource(url); }

private:
    void follow(const QUrl &link);

    QHelpEngineCore *m_engine;
};

// The Help Topics window: contents, index and search beside the page. It opens the help file
// through a collection of its own in a temporary folder, since a collection must be writable
// for its search index; the folder goes when the window does.
class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    HelpViewer(const QString &helpFile, QWidget *owner);
    ~HelpViewer() override;

    QString helpFile() const { return m_helpFile; }
    // False when the help file could not be opened; the window then shows only the message.
    bool isHelpOpen() const { return m_engine != nullptr; }

    // The contents tab, and the first page of the contents when no page is shown yet.
    void showContents();

private:
    bool openHelp();
    void buildHelpUi();
    void buildMessageUi();
    void placeOver(QWidget *owner);
    void showFirstPage();

    QString m_helpFile;
    platform::TemporaryFolder
        m_collectionDir; // removed after the destructor has deleted the engine and closed its files
    QHelpEngine *m_engine = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_contentsTab = nullptr;
    HelpBrowser *m_browser = nullptr;
    bool m_firstPageWanted = false;
};

} // namespace travamint::ui
