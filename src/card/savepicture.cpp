// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/savepicture.h"

#include "card/chartpicture.h"
#include "drawing/colours.h"
#include "platform/hourglass.h"
#include "platform/messagebox.h"
#include "platform/quietdialogs.h"
#include "core/calculate.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

namespace travamint::card {

namespace {

struct PictureTexts {
    Q_DECLARE_TR_FUNCTIONS(PictureTexts)

public:
    const QString command = tr("Save as picture\u2026");
    const QString name = tr("Save as picture");
    const QString tip = tr("Save the card as a picture for a phone (%1)");
    const QString description = tr("Saves the card as a PNG picture sized for a phone's screen");
    const QString dialogTitle = tr("Save the card as a picture");
    const QString filter = tr("PNG pictures (*.png)");
    const QString failed = tr("The picture could not be saved as %1:\n%2");
    //: %1 is the picture's file name, %2 its folder's name
    const QString saved = tr("Saved %1 in %2");
    //: %1 is the picture's file name
    const QString savedHome = tr("Saved %1 in your home folder");
};

const QKeySequence kShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

// A phone upright, its screen showing the card's two panels one above the other, each headed in
// its side's colour: the picture this command saves. Drawn, so that it shows alike without a theme.
QIcon phoneIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const double s = size / 16.0;
        const QRectF phone(3.5 * s, 0.5 * s, 9 * s, 15 * s);
        p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, s)));
        p.setBrush(Qt::white);
        p.drawRoundedRect(phone, 1.6 * s, 1.6 * s);
        const QRectF screen = phone.adjusted(1.5 * s, 1.5 * s, -1.5 * s, -1.5 * s);
        const double half = screen.height() / 2;
        for (const auto &[top, colour] : {std::pair{screen.top(), drawing::OriginGreen},
                                          std::pair{screen.top() + half, drawing::DestinationRed}}) {
            p.fillRect(QRectF(screen.left(), top + 0.3 * s, screen.width(), 1.5 * s), colour);
            p.fillRect(QRectF(screen.left(), top + 2.6 * s, screen.width(), 0.9 * s), QColor(130, 130, 130));
            if (size >= 24)
                p.fillRect(QRectF(screen.left(), top + 4.2 * s, screen.width(), 0.9 * s), QColor(130, 130, 130));
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString askWhere(QWidget *owner, const QString &suggested)
{
    const PictureTexts texts;
    const platform::QuietDialogs quiet; // outlives the dialog, whose destructor writes the settings
    QFileDialog dialog(owner, texts.dialogTitle);
    dialog.setObjectName(QStringLiteral("pictureDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // In this mode Qt's dialog also asks before an existing file is replaced.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(texts.filter);
    // A name typed without a suffix gets one: "card" becomes "card.png".
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which the caller treats like a cancelled
    // dialog.
    return dialog.selectedFiles().value(0);
}

} // namespace

QToolButton *addSavePictureButton(QToolBar *bar, std::function<ChartData()> chart,
                                  std::function<void(const QString &path)> done)
{
    const PictureTexts texts;
    QAction *save = bar->addAction(QIcon::fromTheme(QStringLiteral("document-save-as"), phoneIcon()), texts.command);
    // ChartPreview::setUpKeyboard knows the action by this name and leaves it out of the commands
    // that clear the saved message. Under another name, that later connection would wipe the
    // message as soon as it was shown.
    save->setObjectName(QStringLiteral("savePictureAction"));
    save->setShortcut(kShortcut);
    save->setShortcutContext(Qt::WindowShortcut);
    save->setToolTip(texts.tip.arg(kShortcut.toString(QKeySequence::NativeText)));
    // The chart is asked for at each click, so a chart set after the button was made is the one
    // saved. The callback runs after a cancel or failure too, with an empty path.
    QObject::connect(save, &QAction::triggered, bar, [bar, chart = std::move(chart), done = std::move(done)] {
        done(saveChartPicture(bar->window(), chart()));
    });
    // Null when the bar shows the action with some other widget; the action and its shortcut are
    // there all the same.
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(save));
    if (button) {
        button->setObjectName(QStringLiteral("savePictureButton"));
        button->setAccessibleName(texts.name);
        button->setAccessibleDescription(texts.description);
    }
    return button;
}

QString saveChartPicture(QWidget *owner, const ChartData &data)
{
    const QString path = askWhere(owner, suggestedPicturePath(data));
    if (path.isEmpty())
        return {};
    QString reason;
    bool saved = false;
    {
        // The block ends the hourglass before a failure message opens and waits for the user.
        const platform::Hourglass hourglass(owner);
        saved = writeChartPicture(chartPicture(data), path, &reason);
    }
    if (!saved) {
        // Both values go in with one arg() call: in two calls, a "%2" within the path would be
        // replaced by the reason.
        platform::showMessage(owner, PictureTexts().failed.arg(isolated(QDir::toNativeSeparators(path)), reason));
        return {};
    }
    return path;
}

QString savedPictureText(const QString &path)
{
    // The folder by its own name, as the dialog and a file manager list it; the home folder by what it is.
    const PictureTexts texts;
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    if (folder == QDir::home())
        return texts.savedHome.arg(isolated(file.fileName()));
    const QString where =
        folder.isRoot() ? isolated(QDir::toNativeSeparators(folder.path())) : isolated(folder.dirName());
    return texts.saved.arg(isolated(file.fileName()), where);
}

QString suggestedPicturePath(const ChartData &data)
{
    return QDir(platform::dialogFolder(QStandardPaths::PicturesLocation))
        .filePath(chartFileName(data, QStringLiteral("png")));
}

} // namespace travamint::card
