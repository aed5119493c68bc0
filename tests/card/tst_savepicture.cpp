// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "card/chartpicture.h"
#include "card/chartpreview.h"
#include "card/savepicture.h"
#include "chartpair.h"
#include "common/filesizelimit.h"
#include "common/temporaryhome.h"
#include "common/testsupport.h"
#include "platform/announce.h"
#include "platform/messagebox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using travamint::app::frmconvertDemo;
using travamint::card::ChartData;
using travamint::card::ChartPreview;

namespace {

// Drives the Save as picture command from the key press to the file on disk: a test opens the file
// dialog, answers it from inside its modal loop, then checks the picture written, the line shown
// in the preview and the messages recorded. withDialog does the work around the dialog, and
// saveThroughTheDialog builds on it for tests that go through the preview. Tests that open the
// dialog first set up a TemporaryHome, so the folder's contents can be compared with an exact
// list. Message recording is shared by the whole run: it is switched on once at the start and read
// out after each test.
const QKeySequence kSaveShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

// Runs the step, which opens the file dialog; once the dialog shows, answer gets it.
bool withDialog(const std::function<void()> &step, const std::function<void(QFileDialog *)> &answer)
{
    // Stays false when no file dialog turns up: QTRY_VERIFY gives up after its default five
    // seconds and returns from the lambda alone, so callers have to check the result themselves.
    bool shown = false;
    // Queued before the step runs, because the step blocks in the dialog's modal loop and it is
    // that loop which fires the timer. The step must not return before the dialog is answered,
    // since the lambda refers to this call's locals.
    QTimer::singleShot(0, qApp, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        shown = true;
        answer(dialog);
        // An accepted dialog is already hidden at this point. One that is still open, because
        // answer merely read from it or stopped at a failed check, is cancelled here so that the
        // step can return.
        if (dialog->isVisible())
            dialog->reject();
    });
    step();
    return shown;
}

// Chooses Save as picture in the preview and Save in its dialog, the suggested name kept or path
// typed over it.
bool saveThroughTheDialog(ChartPreview &preview, const QString &path)
{
    // trigger() does not return until the dialog closes, which is what withDialog needs of a step.
    // The result tells that the dialog was shown, not that a file was written.
    return withDialog([&] { preview.findChild<QAction *>("savePictureAction")->trigger(); },
                      [&](QFileDialog *dialog) {
                          // fileNameEdit is the object name inside Qt's own widget dialog; a
                          // native dialog has no such child, so these tests depend on
                          // DontUseNativeDialog being set.
                          auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                          if (!path.isEmpty()) {
                              // Typed, as the dialog keeps a file it has selected over a text set; the
                              // completer's list, which would take the Return, closed as Esc would.
                              name->selectAll();
                              // Replaces the selected suggestion. A relative path is taken from
                              // the folder the dialog is showing, so "cards/my card" typed in
                              // Pictures lands in Pictures/cards.
                              QTest::keyClicks(name, path);
                              if (QCompleter *completer = name->completer())
                                  completer->popup()->hide();
                          }
                          // Return in the name field accepts the dialog as its Save button would.
                          QTest::keyClick(name, Qt::Key_Return);
                      });
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to fill the rows for the test of the same name. Each row builds its own preview and home
// folder, so rows do not depend on one another.
class TestSavePicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before any test runs, so that it covers the whole class.
        failOnQtWarnings();
        travamint::platform::recordMessages(true);
    }

    // Runs after each test row. Some tests expect exactly one message and others none, so a
    // message left by an earlier row would upset the count.
    void cleanup() { travamint::platform::takeRecordedMessages(); }

    void commandIsOnThePreviewsToolBar()
    {
        frmconvertDemo window;
        ChartPreview preview(&window);
        QToolButton *button = preview.findChild<QToolButton *>("savePictureButton");
        QVERIFY(button);
        QAction *save = preview.findChild<QAction *>("savePictureAction");
        QVERIFY(save);
        QCOMPARE(save->text(), QString("Save as picture\u2026"));
        QCOMPARE(button->accessibleName(), QString("Save as picture"));
        QVERIFY(!button->accessibleDescription().isEmpty());
        // The tool tip is compared in native text because that is how the shortcut is spelt for
        // the user on the platform at hand.
        QVERIFY2(button->toolTip().contains(kSaveShortcut.toString(QKeySequence::NativeText)),
                 qPrintable(button->toolTip()));
        QVERIFY(!button->icon().isNull());
        // An icon can be non-null and still have nothing to draw, for example when its file is not
        // found, so a pixmap is rendered as well.
        QVERIFY(!button->icon().pixmap(24).isNull());

        // Its shortcut is its own, in the preview and in the window behind it.
        QCOMPARE(save->shortcut(), kSaveShortcut);
        QStringList others;
        for (QWidget *w : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&preview)}) {
            // shortcuts() is searched rather than shortcut(), so that an action holding the keys
            // as a second choice is found too. QShortcut objects are not actions and need the
            // search of their own below.
            for (QAction *a : w->findChildren<QAction *>())
                if (a != save && a->shortcuts().contains(kSaveShortcut))
                    others << a->text();
            for (QShortcut *s : w->findChildren<QShortcut *>())
                if (s->keys().contains(kSaveShortcut))
                    others << s->objectName();
        }
        QVERIFY2(others.isEmpty(), qPrintable(others.join(", ")));
    }

    void keysOpenTheDialog_data()
    {
        // Key and modifiers travel as plain ints and are cast back to their Qt types when the key
        // is sent.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onTheButton"); // else on Print, where the preview opens
        QTest::newRow("Enter on the button") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter on the button") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space on the button") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Ctrl+Shift+S anywhere")
            << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    }

    void keysOpenTheDialog()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onTheButton);
        const TemporaryHome home(true);
        ChartPreview preview(nullptr);
        preview.setChart(datedChart({"United Arab Emirates", "Albania", QString(), QString()}));
        preview.show();
        preview.activateWindow();
        // Key events and shortcuts depend on the active window, and activation comes
        // asynchronously from the window system, hence the wait.
        QTRY_COMPARE(QApplication::activeWindow(), &preview);
        // For the shortcut row the key goes to whatever has the focus when the preview opens,
        // which shows that the command works without the button being focused.
        QWidget *target = onTheButton ? preview.findChild<QToolButton *>("savePictureButton") : preview.focusWidget();
        target->setFocus();
        QString suggested;
        QString folder;
        const bool opened = withDialog(
            [&] {
                QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                // The button answers Space on its release.
                if (key == Qt::Key_Space)
                    QTest::keyRelease(target, Qt::Key_Space);
            },
            [&](QFileDialog *dialog) {
                // The values are copied out because the dialog is gone once withDialog returns.
                suggested = dialog->findChild<QLineEdit *>("fileNameEdit")->text();
                folder = dialog->directory().path();
                // A failed check in here leaves just this lambda, though the test is still marked
                // as failed; withDialog then cancels the dialog.
                QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            });
        QVERIFY(opened);
        QCOMPARE(folder, QDir(home.dir.path()).filePath("Pictures"));
        // The name is built from the two currency codes and the chart's date: United Arab Emirates
        // gives AED, Albania gives ALL.
        QCOMPARE(suggested, QString("Travamint AED-ALL 2026-12-18.png"));
        // Cancelled: nothing written, no settings kept.
        QCOMPARE(home.contents(), QStringList{"Pictures"});
    }

    void suggestsEachCardsOwnName()
    {
        // The preview is kept for the whole run; its second card must not get the first one's name.
        const TemporaryHome home(true);
        ChartPreview preview(nullptr);
        QAction *save = preview.findChild<QAction *>("savePictureAction");
        // The last card has no second country, so its name carries one code and no hyphen: Japan
        // gives "JPY".
        const QList<std::pair<PairRequest, QString>> cards{
            {{"United Arab Emirates", "Albania", QString(), QString()}, "Travamint AED-ALL 2026-12-18.png"},
            {{"Germany", "Turkey", QString(), QString()}, "Travamint DEM-TRL 2026-12-18.png"},
            {{"Japan", QString(), QString(), QString(), false}, "Travamint JPY 2026-12-18.png"},
        };
        for (const auto &[request, name] : cards) {
            preview.setChart(datedChart(request));
            QString suggested;
            // The answer reads the name and leaves the dialog open, so withDialog cancels it and
            // no file is written between cards.
            QVERIFY(withDialog(
                [&] { save->trigger(); },
                [&](QFileDialog *dialog) { suggested = dialog->findChild<QLineEdit *>("fileNameEdit")->text(); }));
            QCOMPARE(suggested, name);
        }
    }

    void savesWhereTheUserSaysAndNothingElse_data()
    {
        QTest::addColumn<bool>("pictures");        // the home folder has a Pictures folder
        QTest::addColumn<QString>("folder");       // where the dialog opens, within the home folder
        QTest::addColumn<QString>("typed");        // the name typed over the suggestion, if any
        // The picture has to be the last item in the list, since the test opens contents.last() to
        // read the image back.
        QTest::addColumn<QStringList>("contents"); // of the home folder afterwards
        const QString name = "Travamint DEM-TRL 2026-12-18.png";
        QTest::newRow("the suggestion, in Pictures")
            << true << "Pictures" << QString() << QStringList{"Pictures", "Pictures/" + name};
        QTest::newRow("the suggestion, at home without Pictures") << false << "" << QString() << QStringList{name};
        QTest::newRow("a name of the user's, without .png")
            << true << "Pictures"
            << "my card" << QStringList{"Pictures", "Pictures/my card.png"};
    }

    void savesWhereTheUserSaysAndNothingElse()
    {
        QFETCH(bool, pictures);
        QFETCH(QString, folder);
        QFETCH(QString, typed);
        QFETCH(QStringList, contents);
        const TemporaryHome home(pictures);
        const ChartData data = datedChart({"Germany", "Turkey", QString(), QString()});
        QString opensIn;
        // Calls the save function directly with no parent widget, so this test covers it without
        // the preview.
        QVERIFY(withDialog([&] { travamint::card::saveChartPicture(nullptr, data); },
                           [&](QFileDialog *dialog) {
                               opensIn = dialog->directory().path();
                               auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                               if (!typed.isEmpty())
                                   name->setText(typed);
                               QTest::keyClick(name, Qt::Key_Return);
                           }));
        QCOMPARE(opensIn, folder.isEmpty() ? home.dir.path() : home.dir.filePath(folder));
        QCOMPARE(travamint::platform::takeRecordedMessages(), QStringList());
        // The picture, and not a settings file nor anything else.
        QCOMPARE(home.contents(), contents);
        // Read explicitly as PNG. A file that cannot be loaded gives a null image, whose width of
        // 0 fails the next check.
        const QImage saved(home.dir.filePath(contents.last()), "png");
        QCOMPARE(saved.width(), travamint::card::ChartPictureWidth);
        // Images in different pixel formats compare as unequal even when they look the same, and a
        // loaded PNG need not have the format the picture was drawn in, so both are brought to
        // RGB32 first.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 travamint::card::chartPicture(data).convertToFormat(QImage::Format_RGB32));
    }

    void previewSaysWhereThePictureWent_data()
    {
        QTest::addColumn<bool>("pictures"); // the home folder has a Pictures folder
        QTest::addColumn<QString>("typed"); // over the suggestion, within the folder it opens in, if any
        QTest::addColumn<QString>("said");
        QTest::newRow("the suggestion, in Pictures")
            << true << QString() << "Saved \u2068Travamint AED-ALL 2026-12-18.png\u2069 in \u2068Pictures\u2069";
        QTest::newRow("the suggestion, at home without Pictures")
            << false << QString() << "Saved \u2068Travamint AED-ALL 2026-12-18.png\u2069 in your home folder";
        QTest::newRow("a folder and a name of the user's") << true << "cards/my card"
                                                           << "Saved \u2068my card.png\u2069 in \u2068cards\u2069";
    }

    void previewSaysWhereThePictureWent()
    {
        QFETCH(bool, pictures);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        const TemporaryHome home(pictures);
        // The folder has to exist beforehand, as the third row saves into it.
        if (pictures)
            QVERIFY(QDir(home.dir.filePath("Pictures")).mkdir("cards"));
        ChartPreview preview(nullptr);
        preview.setChart(datedChart({"United Arab Emirates", "Albania", QString(), QString()}));
        preview.show();
        // isVisible() is false for any child of a hidden window, so the preview must be on screen
        // for the checks on the line to mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto *line = preview.findChild<QLabel *>("savedPicture");
        QVERIFY(line);
        QVERIFY(!line->isVisible());

        QVERIFY(saveThroughTheDialog(preview, typed));
        QCOMPARE(travamint::platform::takeRecordedMessages(), QStringList());
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), said);
        // A screen reader reads the line by its name, and hears it at once from the status bar it is in.
        QCOMPARE(line->accessibleName(), said);
        auto *announcer = preview.findChild<travamint::platform::Announcer *>();
        QVERIFY(announcer);
        QVERIFY(announcer->isVisible());
        QCOMPARE(announcer->accessibleName(), said);
        QCOMPARE(announcer->parentWidget(), line->parentWidget());
    }

    void savedLineLastsUntilTheNextCommand_data()
    {
        // Either one of the words handled in the test body or the object name of an action to
        // trigger; empty means that nothing is done.
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("stays");
        QTest::newRow("nothing yet") << "" << true;
        QTest::newRow("facing pages") << "facingModeAction" << false;
        QTest::newRow("fitting the width") << "fitWidthAction" << false;
        QTest::newRow("another save, cancelled") << "cancel" << false;
        QTest::newRow("another save, failing") << "fail" << false;
        QTest::newRow("a new card") << "chart" << false;
        QTest::newRow("closing") << "close" << false;
    }

    void savedLineLastsUntilTheNextCommand()
    {
        QFETCH(QString, next);
        QFETCH(bool, stays);
        const TemporaryHome home(true);
        const ChartData data = datedChart({"United Arab Emirates", "Albania", QString(), QString()});
        ChartPreview preview(nullptr);
        preview.setChart(data);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto *line = preview.findChild<QLabel *>("savedPicture");
        // Under a name of its own, so that the next save's suggestion is a new file.
        QVERIFY(saveThroughTheDialog(preview, "first card"));
        QVERIFY(line->isVisible());

        QAction *save = preview.findChild<QAction *>("savePictureAction");
        if (next == u"cancel") {
            QVERIFY(withDialog([&] { save->trigger(); }, [](QFileDialog *dialog) { dialog->reject(); }));
        } else if (next == u"fail") {
            // The limit is set after the first save and ends with this branch. It makes the write
            // fail, which is expected to give one message and to clear the line of the earlier
            // save.
            const FileSizeLimit full(1024);
            QVERIFY(saveThroughTheDialog(preview, QString()));
            QCOMPARE(travamint::platform::takeRecordedMessages().size(), 1);
        } else if (next == u"chart") {
            // The same chart again is enough: setting a chart clears the line even if nothing in
            // it differs.
            preview.setChart(data);
        } else if (next == u"close") {
            // Shown again after closing, because the line would count as invisible in a closed
            // preview whether or not it had been cleared.
            preview.reject();
            preview.show();
            QVERIFY(QTest::qWaitForWindowExposed(&preview));
        } else if (!next.isEmpty()) {
            QAction *command = preview.findChild<QAction *>(next);
            QVERIFY(command);
            command->trigger();
        }
        QCOMPARE(line->isVisible(), stays);
        // The accessible name has to go along with the visible line, or a screen reader could
        // still find the old message.
        QCOMPARE(line->accessibleName().isEmpty(), !stays);
    }

    void saysWhyWhenItCannotSave()
    {
        const TemporaryHome home(true);
        // The kernel's /proc file system does not let files be created in it, so the write fails
        // whatever the user's rights. Being absolute, the path also overrides the folder the
        // dialog opened in.
        const QString path = "/proc/travamint-card.png";
        QVERIFY(withDialog(
            [&] {
                travamint::card::saveChartPicture(nullptr, datedChart({"Germany", "Turkey", QString(), QString()}));
            },
            [&](QFileDialog *dialog) {
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            }));
        const QStringList messages = travamint::platform::takeRecordedMessages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first(), QString("The picture could not be saved as \u2068%1\u2069:\nNo such file or "
                                           "directory")
                                       .arg(path));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(home.contents(), QStringList{"Pictures"});
    }
};

// Starts a full QApplication, which the widgets and dialogs here need.
QTEST_MAIN(TestSavePicture)
#include "tst_savepicture.moc"
