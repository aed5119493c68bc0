// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/successors.h"

#include "catalogue/catalogue.h"

#include <algorithm>
#include <vector>

namespace travamint::rates {

namespace {

// Each factor counts units of the catalogue's own figure, not of whatever code the catalogue wrote:
// tests/rates checks every factor against the catalogue's rates, so a slip of a thousand shows.
//
// Several catalogue codes were already gone when its figures were taken, and their rates are quoted
// in the currency that had replaced them; for those the factor is 1 and only the code changes:
//  - AON 22.05: the new kwanza of 1990 was about 5,000,000 a dollar by 1999; 22 a dollar is the
//    kwanza of December 1999 (AOA, 1 AOA = 1,000,000 readjusted kwanzas).
//  - ARP 0.9998: the convertible peso of 1992 (ARS, 1 ARS = 10,000 australes), held at par with
//    the dollar until 2002.
//  - BAK 2.16987: the convertible mark (BAM), at par with the Deutsche Mark (DEM 2.16841).
//  - BGL 2.1695: the lev of July 1999 (BGN, 1 BGN = 1,000 BGL); the old lev was some 2,000 a dollar.
//  - MXP 9.065: the new peso of 1993 (MXN, 1 MXN = 1,000 MXP).
//  - PLZ 3.975: the zloty of 1995 (PLN, 1 PLN = 10,000 PLZ).
//  - YUN 11.6095: the dinar of 1994 (YUM), which became the Serbian dinar at par (CSD 2003, RSD 2006).
// Every other factor is the one fixed when the code was withdrawn from ISO 4217, taken from the act
// named beside it; for a chain (VEB) the steps are multiplied out. Each day is the one from which
// the new currency was the one in use; for the euro, the day its cash came, which travellers paid in.
//
// A row without a factor converts nothing: the country's old figure says nothing of today's
// currency. East Timor and American Samoa were filed under a currency they no longer, or never,
// paid in; Zimbabwe's dollar went through redenominations that ended in the ZiG, with no fixed
// conversion from the catalogue's dollar.
// A row for one country comes before its entry's general row: Netherlands Antilles' guilder went a
// different way on each island.
// clang-format off
constexpr Successor kRows[] = {
    {u"AFA", {}, u"AFA", u"AFN", 1000, u"1,000", {2002, 10, 7},
     u"Da Afghanistan Bank, new afghani of 7 October 2002"},
    {u"ANG", u"Aruba Netherland Antilles", u"ANG", u"AWG", 1, u"1", {1986, 1, 1},
     u"Centrale Bank van Aruba, florin at par of 1 January 1986"},
    {u"ANG", u"Bonaire Netherland Antilles", u"ANG", u"USD", 1.79, u"1.79", {2011, 1, 1},
     u"Caribbean Netherlands: US dollar of 1 January 2011 at the guilder's fixed 1.79"},
    {u"ANG", u"Saba", u"ANG", u"USD", 1.79, u"1.79", {2011, 1, 1},
     u"Caribbean Netherlands: US dollar of 1 January 2011 at the guilder's fixed 1.79"},
    {u"ANG", u"Saint Eustatius", u"ANG", u"USD", 1.79, u"1.79", {2011, 1, 1},
     u"Caribbean Netherlands: US dollar of 1 January 2011 at the guilder's fixed 1.79"},
    {u"ANG", {}, u"ANG", u"XCG", 1, u"1", {2025, 3, 31},
     u"Centrale Bank van Curacao en Sint Maarten, Caribbean guilder at par of 31 March 2025"},
    {u"AON", {}, u"AOA", u"AOA", 1, u"1", {1999, 12, 13}, u"Banco Nacional de Angola, kwanza of December 1999"},
    {u"ARP", {}, u"ARS", u"ARS", 1, u"1", {1992, 1, 1}, u"Decree 2128/91, peso of 1 January 1992"},
    {u"ATS", {}, u"ATS", u"EUR", 13.7603, u"13.7603", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"AZM", {}, u"AZM", u"AZN", 5000, u"5,000", {2006, 1, 1},
     u"Central Bank of Azerbaijan, new manat of 1 January 2006"},
    {u"BAK", {}, u"BAM", u"BAM", 1, u"1", {1998, 6, 22},
     u"Central Bank of Bosnia and Herzegovina, convertible mark of 22 June 1998"},
    {u"BEF", {}, u"BEF", u"EUR", 40.3399, u"40.3399", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"BGL", {}, u"BGN", u"EUR", 1.95583, u"1.95583", {2026, 1, 1},
     u"Council Regulation (EC) No 2866/98 as amended for Bulgaria in 2025"},
    {u"BYR", {}, u"BYR", u"BYN", 10000, u"10,000", {2016, 7, 1},
     u"Decree No 450 of the President of Belarus of 4 November 2015, from 1 July 2016"},
    {u"CYP", {}, u"CYP", u"EUR", 0.585274, u"0.585274", {2008, 1, 1}, u"Council Regulation (EC) No 1135/2007"},
    {u"DEM", {}, u"DEM", u"EUR", 1.95583, u"1.95583", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"ECS", {}, u"ECS", u"USD", 25000, u"25,000", {2000, 3, 13},
     u"Ley para la Transformacion Economica del Ecuador, in force from 13 March 2000"},
    {u"EEK", {}, u"EEK", u"EUR", 15.6466, u"15.6466", {2011, 1, 1}, u"Council Regulation (EU) No 671/2010"},
    {u"ESP", u"American Samoa-ESP", u"ESP", u"USD", 0, {}, {},
     u"A territory of the United States since the Deeds of Cession of 1900 and 1904"},
    {u"ESP", {}, u"ESP", u"EUR", 166.386, u"166.386", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"ETB", u"Eritrea-ETB", u"ETB", u"ERN", 1, u"1", {1997, 11, 8},
     u"Bank of Eritrea, nakfa at par with the birr of 8 November 1997"},
    {u"FIM", {}, u"FIM", u"EUR", 5.94573, u"5.94573", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"FRF", {}, u"FRF", u"EUR", 6.55957, u"6.55957", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"GHC", {}, u"GHC", u"GHS", 10000, u"10,000", {2007, 7, 1}, u"Currency Redenomination Act, 2007 (Act 724)"},
    {u"GRD", {}, u"GRD", u"EUR", 340.750, u"340.750", {2002, 1, 1}, u"Council Regulation (EC) No 1478/2000"},
    {u"HRK", {}, u"HRK", u"EUR", 7.53450, u"7.53450", {2023, 1, 1}, u"Council Regulation (EU) 2022/1208"},
    {u"IDR", u"East Timor", u"IDR", u"USD", 0, {}, {2000, 1, 24},
     u"UNTAET Regulation No 2000/7 on the use of currencies in East Timor, of 24 January 2000"},
    {u"IEP", {}, u"IEP", u"EUR", 0.787564, u"0.787564", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"ITL", {}, u"ITL", u"EUR", 1936.27, u"1936.27", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"LTL", {}, u"LTL", u"EUR", 3.45280, u"3.45280", {2015, 1, 1}, u"Council Regulation (EU) No 851/2014"},
    {u"LUF", {}, u"LUF", u"EUR", 40.3399, u"40.3399", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"LVL", {}, u"LVL", u"EUR", 0.702804, u"0.702804", {2014, 1, 1}, u"Council Regulation (EU) No 870/2013"},
    {u"MGF", {}, u"MGF", u"MGA", 5, u"5", {2005, 1, 1},
     u"Banky Foiben'i Madagasikara, ariary sole unit from 1 January 2005"},
    {u"MRO", {}, u"MRO", u"MRU", 10, u"10", {2018, 1, 1},
     u"Banque Centrale de Mauritanie, new ouguiya of 1 January 2018"},
    {u"MTL", {}, u"MTL", u"EUR", 0.429300, u"0.429300", {2008, 1, 1}, u"Council Regulation (EC) No 1135/2007"},
    {u"MXP", {}, u"MXN", u"MXN", 1, u"1", {1993, 1, 1}, u"Banco de Mexico, new peso of 1 January 1993"},
    {u"MZM", {}, u"MZM", u"MZN", 1000, u"1,000", {2006, 7, 1}, u"Banco de Mocambique, new metical of 1 July 2006"},
    {u"NLG", {}, u"NLG", u"EUR", 2.20371, u"2.20371", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"PLZ", {}, u"PLN", u"PLN", 1, u"1", {1995, 1, 1}, u"Act of 7 July 1994 on the denomination of the zloty"},
    {u"PTE", {}, u"PTE", u"EUR", 200.482, u"200.482", {2002, 1, 1}, u"Council Regulation (EC) No 2866/98"},
    {u"ROL", {}, u"ROL", u"RON", 10000, u"10,000", {2005, 7, 1}, u"Law No 348/2004 on the denomination of the leu"},
    {u"SDD", {}, u"SDD", u"SDG", 100, u"100", {2007, 1, 10}, u"Bank of Sudan, Sudanese pound of 10 January 2007"},
    {u"SIT", {}, u"SIT", u"EUR", 239.640, u"239.640", {2007, 1, 1}, u"Council Regulation (EC) No 1086/2006"},
    {u"SKK", {}, u"SKK", u"EUR", 30.1260, u"30.1260", {2009, 1, 1}, u"Council Regulation (EC) No 694/2008"},
    {u"SLL", {}, u"SLL", u"SLE", 1000, u"1,000", {2022, 7, 1}, u"Bank of Sierra Leone, redenomination of 1 July 2022"},
    {u"SRG", {}, u"SRG", u"SRD", 1000, u"1,000", {2004, 1, 1},
     u"Centrale Bank van Suriname, Suriname dollar of 1 January 2004"},
    {u"STD", {}, u"STD", u"STN", 1000, u"1,000", {2018, 1, 1},
     u"Banco Central de Sao Tome e Principe, new dobra of 1 January 2018"},
    {u"SVC", {}, u"SVC", u"USD", 8.75, u"8.75", {2001, 1, 1}, u"Ley de Integracion Monetaria, from 1 January 2001"},
    {u"TJR", {}, u"TJR", u"TJS", 1000, u"1,000", {2000, 10, 30},
     u"National Bank of Tajikistan, somoni of 30 October 2000"},
    {u"TMM", {}, u"TMM", u"TMT", 5000, u"5,000", {2009, 1, 1},
     u"Central Bank of Turkmenistan, new manat of 1 January 2009"},
    {u"TRL", {}, u"TRL", u"TRY", 1000000, u"1,000,000", {2005, 1, 1},
     u"Law No 5083 on the currency of Turkey, 2004, from 1 January 2005"},
    // 1,000 (bolivar fuerte, 2008) x 100,000 (bolivar soberano, 2018) x 1,000,000 (October 2021). Rate
    // services still list the bolivar of 2021 as VES.
    {u"VEB", {}, u"VEB", u"VES", 1e14, u"100,000,000,000,000", {2021, 10, 1},
     u"Banco Central de Venezuela, redenominations of 2008, 2018 and 1 October 2021"},
    {u"XAF", u"Guinea-Bissau", u"XAF", u"XOF", 1, u"1", {1997, 5, 2},
     u"West African Economic and Monetary Union, Guinea-Bissau a member from 2 May 1997; both francs at par"},
    {u"YUN", {}, u"RSD", u"RSD", 1, u"1", {2006, 10, 25},
     u"National Bank of Serbia, Serbian dinar (RSD) of 25 October 2006"},
    {u"ZMK", {}, u"ZMK", u"ZMW", 1000, u"1,000", {2013, 1, 1}, u"Bank of Zambia, rebased kwacha of 1 January 2013"},
    {u"ZWD", {}, u"ZWD", u"ZWG", 0, {}, {2024, 4, 5},
     u"Reserve Bank of Zimbabwe, Monetary Policy Statement of 5 April 2024"},
};

// The successors the catalogue does not have; the others are filled from the catalogue.
constexpr TodaysCurrency kCurrencies[] = {
    {u"AFN", u"1 Afghani = 100 Puls", u"Afghan Afghanis", u"afghani"},
    {u"AOA", u"1 Kwanza = 100 Centimos", u"Angolan Kwanzas", u"kwanza"},
    {u"ARS", u"1 Peso = 100 Centavos", u"Argentine Pesos", u"peso"},
    {u"AWG", {}, {}, u"Aruban florin"},
    {u"AZN", u"1 Manat = 100 Gopik", u"Azerbaijani Manats", u"manat"},
    {u"BAM", u"1 Convertible Mark = 100 Fening", u"Convertible Marks", u"convertible mark"},
    {u"BYN", u"1 Ruble = 100 Kopeks", u"Belarusian Rubles", u"Belarusian ruble"},
    {u"ERN", {}, {}, u"nakfa"},
    {u"EUR", {}, {}, u"euro"},
    {u"GHS", u"1 Cedi = 100 Pesewas", u"Ghanaian Cedis", u"cedi"},
    {u"MGA", u"1 Ariary = 5 Iraimbilanja", u"Malagasy Ariary", u"ariary"},
    {u"MRU", u"1 Ouguiya = 5 Khoums", u"Mauritanian Ouguiyas", u"ouguiya"},
    {u"MXN", u"1 Peso = 100 Centavos", u"Mexican Pesos", u"peso"},
    {u"MZN", u"1 Metical = 100 Centavos", u"Mozambique Meticals", u"metical"},
    {u"PLN", u"1 Zloty = 100 Groszy", u"Polish Zlotys", u"zloty"},
    {u"RON", u"1 Leu = 100 Bani", u"Romanian Leis", u"leu"},
    {u"RSD", u"1 Dinar = 100 Paras", u"Serbian Dinars", u"Serbian dinar"},
    {u"SDG", u"1 Pound = 100 Piastres", u"Sudanese Pounds", u"Sudanese pound"},
    {u"SLE", u"1 Leone = 100 Cents", u"Leones", u"leone"},
    {u"SRD", u"1 Dollar = 100 Cents", u"Surinamese Dollars", u"Surinamese dollar"},
    {u"STN", u"1 Dobra = 100 Centimos", u"Sao Tome Dobras", u"dobra"},
    {u"TJS", u"1 Somoni = 100 Diram", u"Tajikistani Somonis", u"somoni"},
    {u"TMT", u"1 Manat = 100 Tenge", u"Turkmen Manats", u"manat"},
    {u"TRY", u"1 Lira = 100 Kuru\u015F", u"Turkish Liras", u"lira"},
    {u"USD", {}, {}, u"US dollar"},
    {u"VES", u"1 Bolivar = 100 Centimos", u"Venezuelan Bolivars", u"bolivar"},
    {u"XCG", u"1 Guilder = 100 Cents", u"Caribbean Guilders", u"Caribbean guilder"},
    {u"XOF", {}, {}, u"West African CFA franc"},
    {u"ZMW", u"1 Kwacha = 100 Ngwee", u"Zambian Kwachas", u"kwacha"},
    {u"ZWG", u"1 ZiG = 100 Cents", u"Zimbabwe Gold", u"ZiG"},
};
// clang-format on

const catalogue::CurrencyEntry *catalogueEntry(QStringView code)
{
    const auto all = catalogue::entries();
    const auto it = std::lower_bound(all.begin(), all.end(), code,
                                     [](const catalogue::CurrencyEntry &e, QStringView c) { return e.CODE < c; });
    return it != all.end() && it->CODE == code ? &*it : nullptr;
}

std::vector<TodaysCurrency> completedCurrencies()
{
    std::vector<TodaysCurrency> all(std::begin(kCurrencies), std::end(kCurrencies));
    for (TodaysCurrency &currency : all)
        if (const catalogue::CurrencyEntry *entry = catalogueEntry(currency.code)) {
            currency.unitLine = entry->Currency;
            currency.name = entry->Description;
        }
    return all;
}

} // namespace

std::span<const Successor> successors()
{
    return kRows;
}

const Successor *successorOf(QStringView catalogueCode, QStringView country)
{
    for (const Successor &row : kRows)
        if (row.from == catalogueCode && (row.country.isEmpty() || row.country == country))
            return &row;
    return nullptr;
}

const TodaysCurrency *todaysCurrency(QStringView code)
{
    static const std::vector<TodaysCurrency> all = completedCurrencies();
    for (const TodaysCurrency &currency : all)
        if (currency.code == code)
            return &currency;
    return nullptr;
}

bool programUses(QStringView code)
{
    static const std::vector<QStringView> used = [] {
        std::vector<QStringView> codes;
        for (const catalogue::CurrencyEntry &entry : catalogue::entries())
            codes.push_back(entry.CODE);
        for (const Successor &row : kRows) {
            codes.push_back(row.code);
            codes.push_back(row.unitOf);
        }
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        return codes;
    }();
    return std::binary_search(used.begin(), used.end(), code);
}

} // namespace travamint::rates
