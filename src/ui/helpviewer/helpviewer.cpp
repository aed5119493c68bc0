// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helpviewer/helpviewer.h"

#include "ui/helpviewer/helpfile.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace travamint::ui {

namespace {

// Every text of the help window, in one place, read afresh each time: the program may load its
// catalogue after the module.
struct ViewerTexts {
    QString contents = HelpViewer::tr("&Contents");
    QString index = HelpViewer::tr("&Index");
    QString search = HelpViewer::tr("&Search");
    QString contentsName = HelpViewer::tr("Help contents");
    QString indexName = HelpViewer::tr("Help index");
    QString indexFilterName = HelpViewer::tr("Look for a keyword");
    QString indexFilterPrompt = HelpViewer::tr("Type a keyword");
    QString queryName = HelpViewer::tr("Search the help");
    QString resultsName = HelpViewer::tr("Search results");
    QString pageName = HelpViewer::tr("Help page");
    QString tabsName = HelpViewer::tr("Contents, index and search");
    QString messageName = HelpViewer::tr("Help message");
    QString toolBar = HelpViewer::tr("Navigation");
    QString back = HelpViewer::tr("Back");
    QString forward = HelpViewer::tr("Forward");
    QString home = HelpViewer::tr("Contents");
    QString close = HelpViewer::tr("Close");
};

ViewerTexts texts()
{
    return {};
}

// Pages of the help file have this scheme; any other link leaves the help for the desktop.
const QString helpScheme = QStringLiteral("qthelp");

// Tests find the controls by object name; screen readers by accessible name.
template <typename Widget> Widget *named(Widget *widget, const QString &objectName, const QString &accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}

// A tab with a small control above one that takes the rest of the room.
QWidget *stackedTab(QWidget *top, QWidget *rest)
{
    // Made without a parent: the layout takes both controls into the tab, and the tab widget then
    // takes the tab.
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(top);
    layout->addWidget(rest, 1);
    return tab;
}

} // namespace

HelpBrowser::HelpBrowser(QHelpEngineCore *engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine)
{
    // Stops QTextBrowser from following links itself. A click still emits anchorClicked, and
    // follow() decides where it goes.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

// Serves pages as well as the images and style sheets they name. Relative names are resolved
// against the current page first, so img/b.png on the page doc/a.html is looked up as
// doc/img/b.png in the help file. Other schemes go to the base class with the name as given.
QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == helpScheme)
        return m_engine->fileData(url);
    return QTextBrowser::loadResource(type, name);
}

// A bare fragment link resolves against the current page, so it keeps the help scheme and stays in
// the browser. Going through setSource() also puts the page into the Back history.
void HelpBrowser::follow(const QUrl &link)
{
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == helpScheme)
        setSource(url);
    else
        QDesktopServices::openUrl(url);
}

HelpViewer::HelpViewer(const QString &helpFile, QWidget *owner) : QMainWindow(owner), m_helpFile(helpFile)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(helpWindowTitle());
    setAccessibleName(helpWindowTitle());
    // Closing the main window ends the program even while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(860, 620);

    auto *closeAction = new QAction(texts().close, this);
    // A main window, unlike a dialog, has no Esc handling of its own. The action must be added to
    // the window for its shortcut to work, as no menu holds it.
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    // When opening fails, m_engine and m_tabs stay null; isHelpOpen() and showContents() rely on
    // that. Placing comes last because the message window changes its size.
    if (openHelp())
        buildHelpUi();
    else
        buildMessageUi();
    placeOver(owner);
}

HelpViewer::~HelpViewer()
{
    // The views hold the engine's models, and the engine holds files in the temporary folder:
    // views first, then the engine, then (as a member) the folder.
    delete takeCentralWidget();
    // The engine is also a child of this window, but children are deleted only after the members,
    // when the temporary folder would already have been removed.
    delete m_engine;
}

// Sets m_engine only on full success; on any failure it stays null and the half-prepared engine is
// deleted.
bool HelpViewer::openHelp()
{
    const QFileInfo file(m_helpFile);
    if (!m_collectionDir.isValid() || !file.isFile() || !file.isReadable())
        return false;
    auto *engine = new QHelpEngine(m_collectionDir.filePath(QStringLiteral("tv.qhc")), this);
    // Registering the help file writes to the collection.
    engine->setReadOnly(false);
    engine->setUsesFilterEngine(true);
    // The order matters: the first setupData() prepares the new collection, then the file is
    // registered, and the second setup takes in what was just registered. A collection that still
    // lists no documentation counts as a failure.
    if (!engine->setupData() || !engine->registerDocumentation(m_helpFile) || !engine->setupData() ||
        engine->registeredDocumentations().isEmpty()) {
        delete engine;
        return false;
    }
    m_engine = engine;
    return true;
}

void HelpViewer::buildHelpUi()
{
    const ViewerTexts t = texts();

    m_browser = named(new HelpBrowser(m_engine, this), QStringLiteral("helpBrowser"), t.pageName);

    QHelpContentWidget *contents = named(m_engine->contentWidget(), QStringLiteral("helpContents"), t.contentsName);
    contents->setHeaderHidden(true);
    // Enter and a double-click come as linkActivated; one click on an entry opens its page as well.
    connect(contents, &QHelpContentWidget::linkActivated, m_browser, &HelpBrowser::showPage);
    connect(contents, &QAbstractItemView::clicked, m_browser, [this](const QModelIndex &at) {
        const QHelpContentItem *item = m_engine->contentModel()->contentItemAt(at);
        if (item && item->url().isValid())
            m_browser->showPage(item->url());
    });
    m_contentsTab = contents;

    auto *filter = named(new QLineEdit, QStringLiteral("helpIndexFilter"), t.indexFilterName);
    filter->setPlaceholderText(t.indexFilterPrompt);
    filter->setClearButtonEnabled(true);
    QHelpIndexWidget *index = named(m_engine->indexWidget(), QStringLiteral("helpIndex"), t.indexName);
    connect(filter, &QLineEdit::textChanged, index, [index](const QString &text) { index->filterIndices(text); });
    connect(filter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, m_browser,
            [this](const QHelpLink &document) { m_browser->showPage(document.url); });
    // A keyword on several pages: its first page, as the pages are few.
    connect(index, &QHelpIndexWidget::documentsActivated, m_browser, [this](const QList<QHelpLink> &documents) {
        if (!documents.isEmpty())
            m_browser->showPage(documents.first().url);
    });

    QHelpSearchEngine *searchEngine = m_engine->searchEngine();
    QHelpSearchQueryWidget *query = named(searchEngine->queryWidget(), QStringLiteral("helpSearchQuery"), t.queryName);
    QHelpSearchResultWidget *results =
        named(searchEngine->resultWidget(), QStringLiteral("helpSearchResults"), t.resultsName);
    connect(query, &QHelpSearchQueryWidget::search, searchEngine,
            [searchEngine, query] { searchEngine->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, m_browser, &HelpBrowser::showPage);
    // A search before the index is built would find nothing.
    query->setEnabled(false);
    connect(searchEngine, &QHelpSearchEngine::indexingStarted, query, [query] { query->setEnabled(false); });
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, query, [query] { query->setEnabled(true); });

    m_tabs = named(new QTabWidget, QStringLiteral("helpTabs"), t.tabsName);
    m_tabs->addTab(contents, t.contents);
    m_tabs->addTab(stackedTab(filter, index), t.index);
    m_tabs->addTab(stackedTab(query, results), t.search);

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 600});
    setCentralWidget(splitter);

    auto *bar = named(addToolBar(t.toolBar), QStringLiteral("helpToolBar"), t.toolBar);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *back =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), t.back, m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    auto *forward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), t.forward, m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    auto *home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), t.home, this, [this] {
        m_firstPageWanted = true;
        showContents();
    });
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));

    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandToDepth(0);
        showFirstPage();
    });
    // Keep the contents tree on the page shown, wherever it was reached from.
    connect(m_browser, &QTextBrowser::sourceChanged, contents, [contents](const QUrl &url) {
        const QModelIndex at = contents->indexOf(url);
        if (at.isValid())
            contents->setCurrentIndex(at);
    });
}

void HelpViewer::buildMessageUi()
{
    auto *message =
        named(new QLabel(helpUnavailableText(m_helpFile)), QStringLiteral("helpMessage"), texts().messageName);
    // Plain text, so that a path containing markup characters is shown literally.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setMargin(24);
    setCentralWidget(message);
    resize(460, 160);
}

void HelpViewer::placeOver(QWidget *owner)
{
    if (!owner || !owner->screen())
        return;
    // Centred on the main window, and wholly on its screen where it fits.
    const QRect area = owner->screen()->availableGeometry();
    QRect frame(QPoint(), size());
    frame.moveCenter(owner->frameGeometry().center());
    // QRect::right() is left plus width minus 1, hence the + 1. On an area from 0 to 1919, a
    // window 860 wide may start at 1060 at most, so a wanted left of 1370 becomes 1060. The outer
    // max wins when the window is larger than the area, which keeps its top left corner on the
    // screen. The next line does the same for the height.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    move(frame.topLeft());
}

void HelpViewer::showContents()
{
    // The message window has no tabs, and no engine for showFirstPage() to ask.
    if (!m_tabs)
        return;
    m_tabs->setCurrentWidget(m_contentsTab);
    m_contentsTab->setFocus();
    if (m_browser->source().isEmpty())
        m_firstPageWanted = true;
    showFirstPage();
}

// Called both by showContents() and when the contents are ready; whichever comes second finds the
// wish set and the model filled, and shows the page.
void HelpViewer::showFirstPage()
{
    QHelpContentModel *model = m_engine->contentModel();
    if (!m_firstPageWanted || model->isCreatingContents() || model->rowCount() == 0)
        return; // contentsCreated comes back here
    if (QHelpContentItem *first = model->contentItemAt(model->index(0, 0))) {
        m_browser->showPage(first->url());
        // Cleared once served, so that contents built again later do not pull the reader away from
        // the current page.
        m_firstPageWanted = false;
    }
}

} // namespace travamint::ui
