// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"
#include "rates/ui/frmrates.h"
#include "card/decisions/chartnotice.h"
#include "core/fee.h"
#include "core/ratesinsight.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;

namespace travamint {
struct ConvertPair;
}

namespace travamint::convert {
class frmConvert;
}

namespace travamint::app {

class CornerLine;
class CountryList;
class FlexGrid;
class StatusPanels;

// The converter's one window: the two country lists, both sides' currency details and rate boxes,
// the conversion table and the menu commands.
class frmconvertDemo : public QMainWindow {
    Q_OBJECT
public:
    explicit frmconvertDemo(QWidget *parent = nullptr);

    void setHintText(const QString &text);

    // Window-level values: the rate box that took the focus last, and the rates the picks saved for
    // Calculate to put back.
    bool rateFromFocused() const { return RateFromFocused; }
    bool rateToFocused() const { return RateToFocused; }
    QString rateFromDefault() const { return RateFromDefault; }
    QString rateToDefault() const { return RateToDefault; }

    // What Print hands to the chart: the last calculation's rates, or the boxes when none.
    travamint::card::ChartData chartData() const;

    // Today's rates, for this run: a side picked from now on shows them, and a side picked before
    // takes them at once unless its box holds a rate typed there. Says which boxes kept theirs.
    travamint::rates::AppliedRates useTodaysRates(const travamint::rates::BroughtRates &brought);

    // The run's one fee, which the print preview's and the Convert window's fee boxes set.
    travamint::FeeSetting &fee() { return m_fee; }

signals:
    // The rates kept from the last run are in use, as if just brought in: what the start-up benchmark
    // waits for.
    void keptRatesInUse();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Side { Origin, Destination };
    struct SideWidgets {
        CountryList *list;
        QLabel *code;
        QLineEdit *rate;
        QLabel *unit;
        QLabel *name;
        int headerCols[2];
    };

    // The look, in frmconvertDemo_layout.cpp: the window's colours, and every control with its place
    // in twips, font, colours and border.
    void setWindowColours();
    void buildLayout();
    void buildMenus();
    void fitMenuBar();
    void Load();
    void AddListItems();
    void pick(Side side);
    // Shows what a pick of the side's country shows now; the box keeps its text unless writeRate.
    void lookup(Side side, bool writeRate = true);
    void List1Clicked() { lookup(Side::Origin); }
    void List2Clicked() { lookup(Side::Destination); }
    void FillAmountColumns(const QString &originRate);
    void setPrintAvailability();
    void mnuCalculateClick();
    void mnuPrintClick();
    void mnuRatesClick();
    // The kept rates and fee, in frmconvertDemo_kept.cpp: brought in once the window is first painted,
    // the fee kept again at each change, and both forgotten at the traveller's word.
    void bringInKeptRates();
    void keepFee(travamint::Fee fee);
    void forgetKept();
    void forgetTodaysRates();
    // Convert, in frmconvertDemo_convert.cpp: the window made at its first opening, and kept up to date
    // with the pair and the rate boxes from then on.
    void mnuConvertClick();
    travamint::ConvertPair convertPair() const;
    void updateConvert();
    void writeColumn(int col, const QStringList &texts);
    SideWidgets side(Side s) const;
    // A side as the window shows it, or as the card does, in its English.
    travamint::card::ChartSide chartSide(Side s, travamint::Wording wording = travamint::Wording::Shown) const;
    travamint::CalcInput calcInput() const;
    travamint::ChartNotice chartNotice() const;
    void dimOutOfDateEquivalents();
    void restoreRate(Side s, const QString &text);

    // Which rates are in use and where each side's rate comes from, in the menu bar's corner
    // (frmconvertDemo_sight.cpp).
    void buildRatesInSight();
    travamint::RatesInSight ratesInSight() const;
    void showRatesInSight();
    // Held over whatever may change the rates or a side: shows the line once the change is done, and
    // tells a screen reader what changed.
    class SightChange {
    public:
        explicit SightChange(frmconvertDemo *window);
        ~SightChange();
        SightChange(const SightChange &) = delete;
        SightChange &operator=(const SightChange &) = delete;

    private:
        frmconvertDemo *m_window;
        travamint::RatesInSight m_before;
    };

    QWidget *fraList = nullptr;
    QLabel *lblList1 = nullptr;
    QLabel *lblCodeFrom = nullptr;
    CountryList *List1 = nullptr;
    QLabel *lblList2 = nullptr;
    QLabel *lblCodeTo = nullptr;
    CountryList *List2 = nullptr;
    QWidget *Frame1 = nullptr;
    QLabel *lblTitle1 = nullptr;
    QLabel *lblUSD1 = nullptr;
    QLineEdit *MaskEntry = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTitle2 = nullptr;
    QLabel *lblUSD2 = nullptr;
    QLineEdit *MaskEntry2 = nullptr;
    QLabel *Label2 = nullptr;
    FlexGrid *gridconvert = nullptr;
    StatusPanels *StatusBar1 = nullptr;
    CornerLine *lblRatesInUse = nullptr;

    QAction *mnuCalculate = nullptr;
    QAction *mnuDatabank = nullptr;
    QAction *mnuRates = nullptr;
    QAction *mnuConvert = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuWandrilHelp = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuExit = nullptr;

    // Which rate box took the focus last. Kept as the window's state, but Calculate no longer reads it:
    // the box Calculate puts a rate back into is the one whose rate failed, not the last one focused.
    bool RateFromFocused = false;
    bool RateToFocused = false;
    QString RateFromDefault;
    QString RateToDefault;

    // Today's rates once brought in, and for each side what its saved rate came from and what replaced
    // its country's old currency, as the last lookup found them: for the window's line and the card.
    std::optional<travamint::rates::BroughtRates> m_todaysRates;
    struct RateOrigin {
        QString source;
        QString note;
        QString cardSource; // the same in the card's English
        QString cardNote;
    };
    RateOrigin m_rateOrigin[2];
    // What the corner line shows, and how many changes are under way: the line waits for their end.
    travamint::RatesInSight m_inSight;
    int m_sightChanges = 0;
    // Whether and where rates are kept for the next start, and where the last fetch went.
    travamint::rates::RatesKeeping m_keeping{
        travamint::rates::keptRatesPath(), true, {}, [this] { forgetKept(); }, &m_fee};

    // The sides and rates as the last completed calculation used them; a pick forgets them.
    struct Calculated {
        travamint::card::ChartSide origin;
        travamint::card::ChartSide destination;
        travamint::CalcInput input;
        travamint::CalculatedRates rates;
    };
    std::optional<Calculated> m_calculated;

    travamint::FeeSetting m_fee;
    bool m_feeBroughtIn = false; // the fee is being set from the kept file
    bool m_feeUnkept = false;    // the last change of the fee could not be kept, and the traveller was told
    travamint::convert::frmConvert *m_convert = nullptr; // made at the first Convert
};

} // namespace travamint::app
