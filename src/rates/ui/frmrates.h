// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rates/keptrates.h"
#include "rates/todaysrates.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace travamint::rates {

class AbstractRatesFetch;

// What the main window made of rates just brought in: the rate boxes that keep a rate typed there.
struct AppliedRates {
    bool originKept = false;
    bool destinationKept = false;
};

// A source on the web the dialog offers, named by who publishes it and how much it covers, with the
// form of its files, which tells its rates from others'.
struct WebSource {
    QString name;
    QUrl address;
    RatesFormat format;
};
QList<WebSource> webSources();

// What the rates window keeps from one opening to the next, held by the window that owns the rates:
// whether rates brought in are kept for the next start, and in which file, where the last fetch went,
// how every side goes back to the built-in rates and the fee to none when the traveller forgets them,
// and the fee kept with them.
struct RatesKeeping {
    QString file;
    bool keep = true;
    WebChoice web;
    std::function<void()> forget;
    const FeeSetting *fee = nullptr;
};

// "Today's Rates": brings in the day's rates from the web or from a file, says what they cover,
// and saves them as they came. Rates are handed to apply the moment they are in; what is in use
// stays with the caller, which hands it back at the next opening. With keeping, the window opens on
// the last fetch's source and address, keeps the rates brought in for the next start (unless the
// traveller turns it off) and offers to forget them.
class frmRates : public QDialog {
    Q_OBJECT

public:
    using Apply = std::function<AppliedRates(const BroughtRates &)>;

    frmRates(QWidget *owner, const std::optional<BroughtRates> &current, Apply apply, RatesKeeping *keeping = nullptr);
    ~frmRates() override;

    // Where the fetch module is looked for; beside the program unless a test says otherwise.
    static void setFetchModuleFolder(const QString &folder);
    // Where each source of webSources() is fetched from, in their order; their own addresses unless a
    // test says otherwise (an empty list).
    static void setSourceAddresses(const QList<QUrl> &addresses);

    // How a rates file came: from a file, fetched, or fetched to fill in what the rates in use lack.
    enum class Arrival { File, Fetch, Fill };

    // Takes a rates file's bytes as if they had come from `from`: read, applied and summed up, or
    // refused with a message that names `from`. False when refused. Rates that fill in join the rates
    // in use where those lack a rate; any others take their place.
    bool take(const QByteArray &bytes, const QString &from, Arrival arrival = Arrival::File);

    bool isFetching() const { return m_fetching; }

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void fetch();
    void cancelFetch();
    void fetchEnded();
    void fromFile();
    void saveRates();
    // Says where the rates were saved, or nothing for an empty path.
    void showSaved(const QString &path);
    void showSummary(const AppliedRates *applied);
    void setFetching(bool on);
    // The kept rates' part, in frmrates_kept.cpp.
    void buildKeepControls(QBoxLayout *layout);
    void openOnLastFetch();
    void noteFetch();
    void keepCurrent();
    void keepToggled(bool on);
    void forget();
    void showKeeping();
    void startFetch(const QUrl &url, const QString &shown, bool fill);
    // The sources, in frmrates_sources.cpp: what the rates in use are and reach, the currencies still on
    // built-in rates filled in from the other built-in source, and a fetch from it when one fails.
    QString ratesSummary() const;
    void buildOtherSourceControls(QBoxLayout *layout);
    QString offerOtherSource();
    QString showOtherSource();
    void otherSourceClicked();
    int stillBuiltIn() const;
    std::optional<WebSource> fillSource() const;

    Apply m_apply;
    std::optional<BroughtRates> m_current;
    AbstractRatesFetch *m_fetch = nullptr; // made at the first Fetch
    QString m_fetchFrom;                   // the address being fetched, as typed
    bool m_fetching = false;
    RatesKeeping *m_keeping = nullptr; // none: nothing is kept
    bool m_filling = false;            // the fetch fills in what the rates in use lack
    int m_otherSource = -1;            // after a failed fetch, the source offered instead, by its place

    QComboBox *cboSource = nullptr;
    QLineEdit *txtAddress = nullptr;
    QPushButton *cmdFetch = nullptr;
    QProgressBar *prgFetch = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFile = nullptr;
    QLabel *lblSummary = nullptr;
    QLabel *lblKept = nullptr;
    QPushButton *cmdSave = nullptr;
    QLabel *lblSaved = nullptr;
    QPushButton *cmdClose = nullptr;
    QCheckBox *chkKeep = nullptr;
    QPushButton *cmdForget = nullptr;
    QLabel *lblKeptFile = nullptr;
    QLabel *lblOther = nullptr;
    QPushButton *cmdOther = nullptr;
};

// Opens the dialog, modal over owner, and returns once it is closed.
void showTodaysRates(QWidget *owner, const std::optional<BroughtRates> &current, const frmRates::Apply &apply,
                     RatesKeeping *keeping = nullptr);

} // namespace travamint::rates
