// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "common/testsupport.h"
#include "core/calculate.h"
#include "core/tiers.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using travamint::catalogue::CurrencyEntry;
namespace catalogue = travamint::catalogue;

namespace {

// Checks the built-in currency catalogue against tables written out by hand: its order, rates,
// texts, country keys and exact-match lookup, and then the amounts calculated from it. kFullRows
// fixes all texts of 80 entries, while the other 99 are held to a common form; keyLines fixes the
// country keys of all 179. The data slots turn these tables into one row per code, and entryByCode
// finds the entry a row is about. The last tests feed ratePerDollar into the table calculation, to
// show that metals priced in dollars come out right and that no catalogue pair exceeds the table's
// limit. Adding or removing an entry means changing the tables and the counts together.
struct FullRow {
    QStringView code, roe, currency, description;
};

// The entries whose every value is fixed, copied from the program's documented contents.
// clang-format off
constexpr FullRow kFullRows[] = {
    {u"AED", u"3.6727", u"1 Dirham = 100 Fils", u"UAE Dirhams"},
    {u"ANG", u"1.78", u"1 Guilder or Florin = 100 Cents", u"Netherland Antilles Guilders"},
    {u"ATS", u"15.2689", u"1 Schilling = 100 Groschen", u"Austrian Schillings"},
    {u"AUD", u"2.00602", u"1 Dollar = 100 Cents", u"Australian Dollars"},
    {u"AWG", u"1.79", u"1 Guilder or Florin = 100 Cents", u"Aruban Guilders"},
    {u"BAK", u"2.16987", u"1 Convertible Mark = 100 conv pfennings", u"Convertible Marks"},
    {u"BEF", u"44.7624", u"1 Franc = 100 Centimes", u"Belgian Francs"},
    {u"BMD", u"1", u"1 Dollar = 100 Cents", u"Bermuda Dollar"},
    {u"BOB", u"6.49", u"1 Boliviano = 100 Centavos", u"Bolivianos"},
    {u"BSD", u"1", u"1 Dollar = 100 cents", u"Bahamian Dollar"},
    {u"BTN", u"46.5", u"1 Ngultram = 100 Chetrum", u"Bhutan Ngultrams"},
    {u"BYR", u"1320", u"Belarussian Ruble", u"Belarussian Rubles"},
    {u"CDF", u"47.263", u"1 Congolese Franc = 100,000 New Zaires", u"Congo-Kinshasa Francs"},
    {u"CHF", u"1.6911", u"1 Franc = 100 Centimes", u"Swiss Francs"},
    {u"CLP", u"597.3", u"1 Peso = 100 Centavos", u"Chilean Peso"},
    {u"CNY", u"8.2667", u"1 Ren Min Bi Yuan = 100 Fen or 10 Jiao", u"China Ren Min Bi Yuans"},
    {u"COP", u"2233", u"1 Peso = 100 Centavos", u"Columbian Pesos"},
    {u"DEM", u"2.16841", u"1 Mark = 100 Pfennig", u"Deutsche Marks"},
    {u"DKK", u"8.2535", u"1 Krone = 100 \u00D8re", u"Danish Krones"},
    {u"ERN", u"9.5", u"1 Nakfa = 100 cents", u"Etritrean Nafkas"},
    {u"ESP", u"184.627", u"1 Peseta = 100 Centimos", u"Spanish Pesetas"},
    {u"ETB", u"8.268", u"1 Birr = 100 Cents", u"Ethiopian Birrs"},
    {u"EUR", u"1.10866", u"1 Euro = 100 euro-cents", u"Euro Dollars"},
    {u"FIM", u"6.59179", u"1 Markka = 100 Penni", u"Finland Markkas"},
    {u"FKP", u"0.694396", u"1 Pound = 100 Pence", u"Falkland Islands Pounds"},
    {u"FRF", u"7.27871", u"1 Franc = 100 Centimes", u"French Francs"},
    {u"GBP", u"0.694396", u"1 Pound Sterling = 100 Pence", u"Pounds Sterling"},
    {u"GIP", u"0.694396", u"1 Pound = 100 Pence", u"Gibraltar Pounds"},
    {u"GNF", u"1900", u"Guinea Franc", u"Guinea Francs"},
    {u"GRD", u"377.772", u"1 Drachma = 100 lepta", u"Greek Drachmas"},
    {u"HTG", u"24", u"1 Gourde = 100 Centimes", u"Haitian Gourdes"},
    {u"IDR", u"10.8", u"1 Rupiah = 100 Sen", u"Indonesian Rupiahs"},
    {u"IEP", u"0.873131", u"1 Pound or Punt = 100 Pence", u"Irish Pounds"},
    {u"INR", u"46.5", u"1 Rupee = 100 Paise", u"Indian Rupees"},
    {u"ITL", u"2146.64", u"1 Lira = 100 centesimi", u"Italian Liras"},
    {u"JOD", u"0.705", u"1 Dinar = 1000 FIls", u"Jordanian Dinars"},
    {u"JPY", u"123.75", u"Yen", u"Japanese Yens"},
    {u"KPW", u"2.2", u"1 Won = 100 Chon", u"Korean Wons"},
    {u"KRW", u"1349.4", u"1 Won = 100 chon", u"Korean Wons"},
    {u"LRD", u"1", u"1 Dollar = 100 Cents", u"Liberian Dollars"},
    {u"LSL", u"8.077", u"1 Loti or Rand = 100 Lisente or Cents", u"Lesotho Rands"},
    {u"LTL", u"3.999", u"1 Litas = 100 Cents", u"Lithuanian Litas"},
    {u"LUF", u"44.6337", u"1 Franc = 100 Centimes", u"Luxembourg Francs"},
    {u"LVL", u"0.6336", u"1 Lats = 100 Santims", u"Latvian Lats"},
    {u"MAD", u"10.83", u"1 Dirham = 100 Centimes", u"Morocco Dirhams"},
    {u"MRO", u"252.74", u"1 Ouguiya = 5 Khoums", u"Mauritanian Ouguiyas"},
    {u"MTL", u"0.445", u"1 Lira = 1000 Mils or 100 Cents", u"Maltese Liras"},
    {u"NAD", u"7.83", u"1 Dollar = 100 Cents", u"Namibian Dollars"},
    {u"NIO", u"13.11", u"1 Cordoba oro = 100 Centavos", u"Nicaraguan Cordobans"},
    {u"NLG", u"2.43827", u"1 Guilder = 100 Cents", u"Netherlands Guilders"},
    {u"NOK", u"9.008", u"1 Krone = 100 \u00D8re", u"Norwegian Krones"},
    {u"NZD", u"2.46063", u"1 Dollar = 100 Cents", u"New Zealand Dollars"},
    {u"PAB", u"1", u"1 Balboa = 100 Centesimos", u"Panama Balboas"},
    {u"PKR", u"61", u"1 Rupee = 100 Paisa", u"Pakistani Rupee"},
    {u"PTE", u"222.461", u"1 Escudo = 100 Centavos", u"Portuguese Escudos"},
    {u"ROL", u"27660", u"1 Leu = 100 Bani", u"Romanian Leis"},
    {u"RUB", u"28.789", u"1 Ruble = 100 Kopeks", u"Russian Roubles"},
    {u"SAR", u"3.7505", u"1 Riyal = 20 Qurush = 100 Halalah", u"Saudi Riyals"},
    {u"SEK", u"10.0824", u"1 Krona = 100 \u00D6re", u"Swedish Kronas"},
    {u"SHP", u"0.694927", u"1 Pound= 100 new pence", u"St Helena Pounds"},
    {u"SLL", u"1899.19", u"1 Leone = 100 Cents", u"Leones"},
    {u"SRG", u"981.098", u"1 Guilder or Florin = 100 Cents", u"Suriname Guilders"},
    {u"SVC", u"8.75288", u"1 Colon = 100 Centavos", u"El Savador Colons"},
    {u"SZL", u"8.1125", u"1 Lilangeni or Rand = 100 Cents", u"Swaziland Rands"},
    {u"TJR", u"1550", u"1 Ruble = 100 Kopeks", u"Tajikistan Roubles"},
    {u"TRL", u"1270000", u"1 Lira = 100 kurus", u"Turkish Liras"},
    {u"USD", u"1", u"1 Dollar = 100 Cents", u"US Dollar"},
    {u"UYU", u"11.4", u"1 Peso = 100 Centesimos", u"Pesos Uruguayo"},
    {u"VND", u"14600", u"1 new Dong = 10 hao or 100 xu", u"Vietnam Dongs"},
    {u"WST", u"0.286", u"1 Tala = 100 Sene", u"Samoan Talas"},
    {u"XAF", u"731.264", u"1 CFA Franc = 100 Centimes", u"CFA Francs"},
    {u"XAG", u"4.3387", u"1 OZ", u"Silver"},
    {u"XAU", u"258.736", u"1 OZ", u"Gold"},
    {u"XCD", u"2.7", u"1 Eastern Caribbean Dollar = 100 Cents", u"Eastern Caribbean Dollars"},
    {u"XOF", u"727.871", u"1 CFA Franc = 100 Centimes", u"CFA Francs"},
    {u"XPD", u"695", u"1 OZ", u"Palladium"},
    {u"XPF", u"134.214", u"1 Pacific Franc = 100 Centimes", u"Pacific Francs"},
    {u"XPT", u"585", u"1 OZ", u"Platinum"},
    {u"YUN", u"11.6095", u"1 New Dinar = 100 paras", u"Yugoslavian Dinars"},
    {u"ZAR", u"8.065", u"1 Rand = 100 Cents", u"South African Rands"},
};
// clang-format on

// Each code with its keys, in the order the lookup compares them.
const QList<std::pair<QString, QStringList>> &keyLines()
{
    // clang-format off
    static const QList<std::pair<QString, QStringList>> lines = {
        {u"AED"_s, {u"United Arab Emirates"_s}},
        {u"AFA"_s, {u"Afghanistan"_s}},
        {u"ALL"_s, {u"Albania"_s}},
        {u"AMD"_s, {u"Armenia"_s}},
        {u"ANG"_s, {u"Saint Eustatius"_s, u"Bonaire Netherland Antilles"_s, u"Saba"_s, u"Aruba Netherland Antilles"_s, u"Curacao"_s}},
        {u"AON"_s, {u"Angola"_s}},
        {u"ARP"_s, {u"Argentina"_s}},
        {u"ATS"_s, {u"Austria"_s}},
        {u"AUD"_s, {u"Cocos(Keeling) Island"_s, u"Tuvalu"_s, u"Norfolk Island"_s, u"Nauru"_s, u"Kiribati"_s, u"Keeling(Cocos) Island"_s, u"Christmas Island"_s, u"Australia"_s, u"Heard Island & McDonald Islands"_s}},
        {u"AWG"_s, {u"Aruba"_s}},
        {u"AZM"_s, {u"Azerbaijan"_s}},
        {u"BAK"_s, {u"Bosnia & Herzegovina"_s}},
        {u"BBD"_s, {u"Barbados"_s}},
        {u"BDT"_s, {u"Bangladesh"_s}},
        {u"BEF"_s, {u"Belgium"_s}},
        {u"BGL"_s, {u"Bulgaria"_s}},
        {u"BHD"_s, {u"Bahrain"_s}},
        {u"BIF"_s, {u"Burundi"_s}},
        {u"BMD"_s, {u"Bermuda"_s}},
        {u"BND"_s, {u"Brunei Darussalam"_s}},
        {u"BOB"_s, {u"Bolivia"_s}},
        {u"BRL"_s, {u"Brazil"_s}},
        {u"BSD"_s, {u"Bahamas"_s}},
        {u"BTN"_s, {u"Bhutan-BTN"_s}},
        {u"BWP"_s, {u"Botswana"_s}},
        {u"BYR"_s, {u"Belarus"_s}},
        {u"BZD"_s, {u"Belize"_s}},
        {u"CAD"_s, {u"Canada"_s}},
        {u"CDF"_s, {u"Congo-Kinshasa"_s}},
        {u"CHF"_s, {u"Switzerland"_s, u"Liechtenstein"_s}},
        {u"CLP"_s, {u"Chile"_s}},
        {u"CNY"_s, {u"China"_s}},
        {u"COP"_s, {u"Colombia"_s}},
        {u"CRC"_s, {u"Costa Rica"_s}},
        {u"CUP"_s, {u"Cuba"_s}},
        {u"CVE"_s, {u"Cape Verde Island"_s}},
        {u"CYP"_s, {u"Cyprus"_s}},
        {u"CZK"_s, {u"Czech Republic"_s}},
        {u"DEM"_s, {u"Germany"_s}},
        {u"DJF"_s, {u"Djibouti"_s}},
        {u"DKK"_s, {u"Denmark"_s, u"Faroe Islands"_s, u"Greenland"_s}},
        {u"DOP"_s, {u"Dominican Republic"_s}},
        {u"DZD"_s, {u"Algeria"_s}},
        {u"ECS"_s, {u"Ecuador"_s}},
        {u"EEK"_s, {u"Estonia"_s}},
        {u"EGP"_s, {u"Egypt"_s}},
        {u"ERN"_s, {u"Eritrea-ERN"_s}},
        {u"ESP"_s, {u"American Samoa-ESP"_s, u"Andorra - ESP"_s, u"Balearic Islands"_s, u"Canary Islands"_s, u"Spain"_s}},
        {u"ETB"_s, {u"Ethiopia"_s, u"Eritrea-ETB"_s}},
        {u"EUR"_s, {u"European Union-EUR"_s}},
        {u"FIM"_s, {u"Finland"_s}},
        {u"FJD"_s, {u"Fiji Islands"_s}},
        {u"FKP"_s, {u"Falkland(Malvinas) Islands"_s}},
        {u"FRF"_s, {u"French Southern Territory"_s, u"Reunion Island"_s, u"Monaco"_s, u"Saint-Martin"_s, u"Mayotte"_s, u"Guadeloupe"_s, u"St Pierre & Miquelon"_s, u"French Guiana"_s, u"France"_s, u"Andorra - FRF"_s, u"Martinique"_s}},
        {u"GBP"_s, {u"United Kingdom"_s, u"South Georgia"_s, u"Great Britain"_s, u"South Sandwich Islands"_s}},
        {u"GEL"_s, {u"Georgia"_s}},
        {u"GHC"_s, {u"Ghana"_s}},
        {u"GIP"_s, {u"Gibraltar"_s}},
        {u"GMD"_s, {u"Gambia"_s}},
        {u"GNF"_s, {u"Guinea Republic"_s}},
        {u"GRD"_s, {u"Greece"_s}},
        {u"GTQ"_s, {u"Guatemala"_s}},
        {u"GYD"_s, {u"Guyana"_s}},
        {u"HKD"_s, {u"Hong Kong"_s}},
        {u"HNL"_s, {u"Honduras"_s}},
        {u"HRK"_s, {u"Croatia"_s}},
        {u"HTG"_s, {u"Haiti-HTG"_s}},
        {u"HUF"_s, {u"Hungary"_s}},
        {u"IDR"_s, {u"East Timor"_s, u"Indonesia"_s}},
        {u"IEP"_s, {u"Ireland"_s}},
        {u"ILS"_s, {u"Israel"_s}},
        {u"INR"_s, {u"India"_s, u"Bhutan-INR"_s}},
        {u"IQD"_s, {u"Iraq"_s}},
        {u"IRR"_s, {u"Iran"_s}},
        {u"ISK"_s, {u"Iceland"_s}},
        {u"ITL"_s, {u"Italy"_s, u"San Marino"_s, u"Vatican City"_s}},
        {u"JMD"_s, {u"Jamaica"_s}},
        {u"JOD"_s, {u"Jordan"_s}},
        {u"JPY"_s, {u"Japan"_s}},
        {u"KES"_s, {u"Kenya"_s}},
        {u"KGS"_s, {u"Kyrgyzstan"_s}},
        {u"KHR"_s, {u"Cambodia"_s}},
        {u"KMF"_s, {u"Comoros"_s}},
        {u"KPW"_s, {u"Korea (North)"_s}},
        {u"KRW"_s, {u"Korea (South)"_s}},
        {u"KWD"_s, {u"Kuwait"_s}},
        {u"KYD"_s, {u"Cayman Islands"_s}},
        {u"KZT"_s, {u"Kazakstan"_s}},
        {u"LAK"_s, {u"Laos Democratic Republic"_s}},
        {u"LBP"_s, {u"Lebanon"_s}},
        {u"LKR"_s, {u"Sri Lanka"_s}},
        {u"LRD"_s, {u"Liberia"_s}},
        {u"LSL"_s, {u"Lesotho"_s}},
        {u"LTL"_s, {u"Lithuania"_s}},
        {u"LUF"_s, {u"Luxembourg"_s}},
        {u"LVL"_s, {u"Latvia"_s}},
        {u"LYD"_s, {u"Libya"_s}},
        {u"MAD"_s, {u"Morocco"_s, u"Western Sahara"_s}},
        {u"MDL"_s, {u"Moldova Republic"_s}},
        {u"MGF"_s, {u"Madagascar"_s}},
        {u"MKD"_s, {u"Macedonia"_s}},
        {u"MMK"_s, {u"Myanmar"_s}},
        {u"MNT"_s, {u"Mongolia"_s}},
        {u"MOP"_s, {u"Macau"_s}},
        {u"MRO"_s, {u"Mauritania"_s}},
        {u"MTL"_s, {u"Malta"_s}},
        {u"MUR"_s, {u"Mauritius"_s}},
        {u"MVR"_s, {u"Maldives"_s}},
        {u"MWK"_s, {u"Malawi"_s}},
        {u"MXP"_s, {u"Mexico"_s}},
        {u"MYR"_s, {u"Malaysia"_s}},
        {u"MZM"_s, {u"Mozambique"_s}},
        {u"NAD"_s, {u"Namibia-NAD"_s}},
        {u"NGN"_s, {u"Nigeria"_s}},
        {u"NIO"_s, {u"Nicaragua"_s}},
        {u"NLG"_s, {u"Holland (The Netherlands)"_s}},
        {u"NOK"_s, {u"Jan Mayen & Svalbard"_s, u"Norway"_s, u"Bouvet Island"_s}},
        {u"NPR"_s, {u"Nepal"_s}},
        {u"NZD"_s, {u"Cook Islands"_s, u"New Zealand"_s, u"Tokelau"_s, u"Pitcairn Islands"_s, u"Niue"_s}},
        {u"OMR"_s, {u"Oman"_s}},
        {u"PAB"_s, {u"Panama-PAB"_s}},
        {u"PEN"_s, {u"Peru"_s}},
        {u"PGK"_s, {u"Papua New Guinea"_s}},
        {u"PHP"_s, {u"Philippines"_s}},
        {u"PKR"_s, {u"Pakistan"_s}},
        {u"PLZ"_s, {u"Poland"_s}},
        {u"PTE"_s, {u"Madeira Islands"_s, u"Portugal"_s, u"Azores"_s}},
        {u"PYG"_s, {u"Paraguay"_s}},
        {u"QAR"_s, {u"Qatar"_s}},
        {u"ROL"_s, {u"Romania"_s}},
        {u"RUB"_s, {u"Russian Federation"_s}},
        {u"RWF"_s, {u"Rwanda"_s}},
        {u"SAR"_s, {u"Saudi Arabia"_s}},
        {u"SBD"_s, {u"Solomon Islands"_s}},
        {u"SCR"_s, {u"Seychelles"_s}},
        {u"SDD"_s, {u"Sudan"_s}},
        {u"SEK"_s, {u"Sweden"_s}},
        {u"SGD"_s, {u"Singapore"_s}},
        {u"SHP"_s, {u"Saint Helena"_s}},
        {u"SIT"_s, {u"Slovenia"_s}},
        {u"SKK"_s, {u"Slovakia"_s}},
        {u"SLL"_s, {u"Sierra Leone"_s}},
        {u"SOS"_s, {u"Somalia"_s}},
        {u"SRG"_s, {u"Suriname"_s}},
        {u"STD"_s, {u"Sao Tome & Principe"_s}},
        {u"SVC"_s, {u"El Salvador"_s}},
        {u"SYP"_s, {u"Syria"_s}},
        {u"SZL"_s, {u"Swaziland"_s}},
        {u"THB"_s, {u"Thailand"_s}},
        {u"TJR"_s, {u"Tajikistan"_s}},
        {u"TMM"_s, {u"Turkmenistan"_s}},
        {u"TND"_s, {u"Tunisia"_s}},
        {u"TOP"_s, {u"Tonga"_s}},
        {u"TRL"_s, {u"Turkey"_s}},
        {u"TTD"_s, {u"Trinidad & Tobago"_s}},
        {u"TWD"_s, {u"Taiwan"_s}},
        {u"TZS"_s, {u"Tanzania"_s}},
        {u"UAH"_s, {u"Ukraine"_s}},
        {u"UGX"_s, {u"Uganda"_s}},
        {u"USD"_s, {u"Midway Islands"_s, u"Palau"_s, u"Puerto Rico"_s, u"U.S. Virgin Islands"_s, u"Marshall Islands"_s, u"United States"_s, u"Mariana Islands"_s, u"Panama-USD"_s, u"American Samoa-USD"_s, u"Haiti-USD"_s, u"Wake Island"_s, u"Guam"_s, u"Caicos & Turks Islands"_s, u"British Virgin Island"_s, u"British Indian Ocean Territory"_s, u"Micronesia"_s}},
        {u"UYU"_s, {u"Uruguay"_s}},
        {u"UZS"_s, {u"Uzbekistan"_s}},
        {u"VEB"_s, {u"Venezuela"_s}},
        {u"VND"_s, {u"Vietnam"_s}},
        {u"VUV"_s, {u"Vanuatu"_s}},
        {u"WST"_s, {u"Western Samoa"_s}},
        {u"XAF"_s, {u"Chad"_s, u"Guinea-Bissau"_s, u"Equatorial Guinea"_s, u"Cameroon"_s, u"Central African Republic"_s, u"Gabon"_s}},
        {u"XAG"_s, {u"Silver"_s}},
        {u"XAU"_s, {u"Gold"_s}},
        {u"XCD"_s, {u"Grenadines & St. Vincent"_s, u"St Lucia"_s, u"St Kitts & Nevis"_s, u"Montserrat"_s, u"St Christopher"_s, u"Grenada"_s, u"Dominica"_s, u"Antigua and Barbuda"_s, u"Anguilla"_s, u"Mustique"_s}},
        {u"XOF"_s, {u"Ivory Coast"_s, u"Togo"_s, u"Senegal"_s, u"Mali"_s, u"Burkina Faso"_s, u"Benin"_s, u"Niger"_s}},
        {u"XPD"_s, {u"Palladium"_s}},
        {u"XPF"_s, {u"French Polynesia"_s, u"Futuna & Wallis Islands"_s, u"New Caledonia"_s}},
        {u"XPT"_s, {u"Platinum"_s}},
        {u"YER"_s, {u"Yemen Arab Republic"_s}},
        {u"YUN"_s, {u"Montenegro & Serbia"_s}},
        {u"ZAR"_s, {u"Namibia-ZAR"_s, u"South Africa"_s}},
        {u"ZMK"_s, {u"Zambia"_s}},
        {u"ZWD"_s, {u"Zimbabwe"_s}},
    };
    // clang-format on
    return lines;
}

// A plain scan by code, independent of the catalogue's own lookup, which goes by country. It gives
// null for an unknown code, so tests check the result before using it. The pointer must lead into
// the catalogue's own storage, not into a copy: keyList compares it with the address that lookup
// returns.
const CurrencyEntry *entryByCode(QStringView code)
{
    const auto all = catalogue::entries();
    const auto it = std::find_if(all.begin(), all.end(), [&](const CurrencyEntry &e) { return e.CODE == code; });
    return it == all.end() ? nullptr : &*it;
}

// Splits the catalogue in two: entries listed in kFullRows are compared text by text in fullRows,
// and the rest go through otherEntriesFollowTheForms. Moving a code into or out of kFullRows
// therefore also changes the count expected there.
bool isFullRow(QStringView code)
{
    return std::any_of(std::begin(kFullRows), std::end(kFullRows), [&](const FullRow &r) { return r.code == code; });
}

// Accepts 0x20 to 0x7e, so tabs, line breaks and DEL fail along with accented letters and other
// characters beyond ASCII. An empty text passes, so emptiness has to be tested separately, as is
// done for the keys.
bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Gives the text as a word sort sees it, which passes over hyphens and apostrophes:
// "Guinea-Bissau" becomes "GuineaBissau". The argument is a copy, so the caller's name is left as
// it was.
QString withoutHyphensAndApostrophes(QString text)
{
    return text.remove(u'-').remove(u'\'');
}

} // namespace

// A slot ending in _data fills the rows for the test of the same name, and that test then runs
// once per row. Tests without one loop over the whole catalogue and stop at their first failure,
// which is why they pass the code or key at hand as the failure message.
class tst_Catalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void entriesAreOrderedAndKeyed();
    void ratesKeepTheirForm();
    void textsArePlainAsciiButThreeUnitLines();
    void fullRows_data();
    void fullRows();
    void otherEntriesFollowTheForms();
    void keyList_data();
    void keyList();
    void lookupMatchesOnlyExactText_data();
    void lookupMatchesOnlyExactText();
    void countryNamesInListOrder();
    void twoCurrencyPlacesSideBySide_data();
    void twoCurrencyPlacesSideBySide();
    void metalsArePricedInDollars_data();
    void metalsArePricedInDollars();
    void goldChartsItsDollarPrice();
    void everyCataloguePairFitsTheTable();
};

void tst_Catalogue::entriesAreOrderedAndKeyed()
{
    const auto all = catalogue::entries();
    QCOMPARE(all.size(), 179u);
    QCOMPARE(all.front().CODE, u"AED");
    QCOMPARE(all.back().CODE, u"ZWD");

    static const QRegularExpression codeForm(u"^[A-Z]{3}$"_s);
    // Lists the codes that have more than one country key; a code not listed here is expected to
    // have exactly one. These 21 codes hold 105 keys between them.
    const QHash<QString, qsizetype> manyKeys = {
        {u"USD"_s, 16}, {u"FRF"_s, 11}, {u"XCD"_s, 10}, {u"AUD"_s, 9}, {u"XOF"_s, 7}, {u"XAF"_s, 6}, {u"ANG"_s, 5},
        {u"ESP"_s, 5},  {u"NZD"_s, 5},  {u"GBP"_s, 4},  {u"DKK"_s, 3}, {u"ITL"_s, 3}, {u"NOK"_s, 3}, {u"PTE"_s, 3},
        {u"XPF"_s, 3},  {u"CHF"_s, 2},  {u"ETB"_s, 2},  {u"IDR"_s, 2}, {u"INR"_s, 2}, {u"MAD"_s, 2}, {u"ZAR"_s, 2}};
    QSet<QString> keys;
    qsizetype keyCount = 0;
    qsizetype singleKeyEntries = 0;
    // Walks by index because each code is compared with the one before it.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CurrencyEntry &e = all[i];
        QVERIFY2(codeForm.match(e.CODE).hasMatch(), qPrintable(e.CODE.toString()));
        // Strictly ascending, so this also rules out the same code standing twice.
        if (i > 0)
            QVERIFY2(all[i - 1].CODE < e.CODE, qPrintable(e.CODE.toString()));
        // The second argument is the default for codes missing from manyKeys: AED gives 1, USD
        // gives 16.
        const qsizetype expected = manyKeys.value(e.CODE.toString(), 1);
        QCOMPARE(qsizetype(e.Country.size()), expected);
        // The comparison adds 1 when true and 0 when false.
        singleKeyEntries += expected == 1;
        for (QStringView key : e.Country) {
            QVERIFY(!key.isEmpty());
            // The set drops duplicates while keyCount counts them all, so the two totals agree
            // only if no country is listed under two codes or twice under one.
            keys.insert(key.toString());
            ++keyCount;
        }
    }
    // The figures follow from one another: 179 entries less the 21 with several keys leaves 158,
    // and 158 single keys plus 105 make 263.
    QCOMPARE(singleKeyEntries, 158);
    QCOMPARE(keyCount, 263);
    QCOMPARE(keys.size(), 263); // no key stands twice
}

void tst_Catalogue::ratesKeepTheirForm()
{
    static const QRegularExpression rateForm(u"^[0-9]+(\\.[0-9]{1,6})?$"_s);
    QStringList ones;
    QStringList aboveMillion;
    const CurrencyEntry *smallest = nullptr;
    const CurrencyEntry *largest = nullptr;
    for (const CurrencyEntry &e : catalogue::entries()) {
        const QString what = u"%1 %2"_s.arg(e.CODE, e.ROE);
        QVERIFY2(rateForm.match(e.ROE).hasMatch(), qPrintable(what));
        // Counts characters, the point included: "0.694396" just fits with 8, and the largest
        // rate, "1270000", takes 7.
        QVERIFY2(e.ROE.size() <= 8, qPrintable(what));
        bool ok = false;
        const double rate = e.ROE.toDouble(&ok);
        // The form above would let "0" through, so a rate of zero is refused here; other code
        // divides by these rates.
        QVERIFY2(ok && rate > 0, qPrintable(what));
        // Compared as text, so "1.0" would not count as a rate of one and would be missing from
        // the list below.
        if (e.ROE == u"1")
            ones << e.CODE.toString();
        // Picks out rates of seven digits before the point, the widest the catalogue holds.
        if (rate > 999999)
            aboveMillion << e.CODE.toString();
        // The pointer is set by the first entry and replaced just by a strictly smaller rate, so
        // the earlier code would win a tie. The search for the largest works the same way.
        if (!smallest || rate < smallest->ROE.toDouble())
            smallest = &e;
        if (!largest || rate > largest->ROE.toDouble())
            largest = &e;
    }
    // The codes were gathered in catalogue order, so the expected lists have to be alphabetical
    // too.
    QCOMPARE(ones, (QStringList{u"BMD"_s, u"BSD"_s, u"LRD"_s, u"PAB"_s, u"USD"_s}));
    QCOMPARE(aboveMillion, QStringList{u"TRL"_s});
    // These are extremes of the stored text. For metals that text is a price in dollars, so gold's
    // 258.736 takes part here as it stands and not as the 0.00386494 it amounts to per dollar.
    QCOMPARE(smallest->CODE, u"WST");
    QCOMPARE(smallest->ROE, u"0.286");
    QCOMPARE(largest->CODE, u"TRL");
    QCOMPARE(largest->ROE, u"1270000");
}

void tst_Catalogue::textsArePlainAsciiButThreeUnitLines()
{
    QStringList notAscii;
    for (const CurrencyEntry &e : catalogue::entries()) {
        // Code, rate and description have to be plain ASCII without exception.
        QVERIFY2(isAscii(e.CODE) && isAscii(e.ROE) && isAscii(e.Description), qPrintable(e.CODE.toString()));
        for (QStringView key : e.Country)
            QVERIFY2(isAscii(key), qPrintable(key.toString()));
        // The unit line may hold other letters, so its code is collected instead of failing at
        // once, and the whole list is compared at the end.
        if (!isAscii(e.Currency))
            notAscii << e.CODE.toString();
    }
    QCOMPARE(notAscii, (QStringList{u"DKK"_s, u"NOK"_s, u"SEK"_s}));
}

void tst_Catalogue::fullRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("roe");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("description");
    // Each row is named after its code, so a single currency can be run or found in the log. The
    // views are turned into QStrings to match the column types.
    for (const FullRow &r : kFullRows)
        QTest::newRow(qPrintable(r.code.toString()))
            << r.code.toString() << r.roe.toString() << r.currency.toString() << r.description.toString();
}

void tst_Catalogue::fullRows()
{
    QFETCH(QString, code);
    QFETCH(QString, roe);
    QFETCH(QString, currency);
    QFETCH(QString, description);
    const CurrencyEntry *e = entryByCode(code);
    // Ends the row on a code the catalogue lacks, before the pointer is used.
    QVERIFY(e);
    // The rate is compared as text and not as a number: "1.780" instead of "1.78" would fail. The
    // spelling of the unit line and the description is held just as strictly, odd capitals and
    // blanks included.
    QCOMPARE(e->ROE, roe);
    QCOMPARE(e->Currency, currency);
    QCOMPARE(e->Description, description);
}

// The entries without fixed values: "1 <Unit> = 100 <sub-units>" (1000 only for a dinar or a rial)
// and a name that ends in the unit with an "s".
void tst_Catalogue::otherEntriesFollowTheForms()
{
    // The first capture is the unit, one or more capitalised words; the second is the number of
    // sub-units, followed by a single word. In "1 Dinar = 1000 Fils" they are "Dinar" and "1000".
    // The anchors at both ends refuse anything added before or after.
    static const QRegularExpression unitLine(u"^1 ([A-Z][a-z]+(?: [A-Z][a-z]+)*) = (100|1000) [A-Za-z]+$"_s);
    qsizetype others = 0;
    QStringList thousands;
    for (const CurrencyEntry &e : catalogue::entries()) {
        // Full rows are left out because many break the form on purpose, such as "Yen", "1 OZ" or
        // "1 Ouguiya = 5 Khoums".
        if (isFullRow(e.CODE))
            continue;
        ++others;
        const QString what = u"%1: %2 / %3"_s.arg(e.CODE, e.Currency, e.Description);
        const QRegularExpressionMatch m = unitLine.match(e.Currency);
        QVERIFY2(m.hasMatch(), qPrintable(what));
        const QString unit = m.captured(1);
        // A thousand sub-units is an exception that has to be earned by the unit's name. The codes
        // are also collected, so a dinar that wrongly says 1000, or wrongly says 100, shows up in
        // the list below.
        if (m.captured(2) == u"1000") {
            QVERIFY2(unit == u"Dinar" || unit == u"Rial", qPrintable(what));
            thousands << e.CODE.toString();
        }
        // The blank in front makes the unit a word of its own: for "Dinar" the description has to
        // end in " Dinars".
        QVERIFY2(e.Description.endsWith(QString(u' ' + unit + u's')), qPrintable(what));
        // The blank and the "s" account for the 2. For "Dinar" the ending alone takes 7
        // characters, so the description needs at least 8.
        QVERIFY2(e.Description.size() > unit.size() + 2, qPrintable(what)); // a country word before it
    }
    // The 179 entries less the 80 in kFullRows. JOD also divides into 1000 but is a full row, so
    // it is missing from the list of thousands that follows.
    QCOMPARE(others, 99);
    // The dinars and the rial that really divide into a thousand.
    QCOMPARE(thousands, (QStringList{u"BHD"_s, u"IQD"_s, u"KWD"_s, u"LYD"_s, u"OMR"_s, u"TND"_s}));
}

void tst_Catalogue::keyList_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("keys");
    // One row per code, with all its keys together, so that their order within the entry can be
    // checked.
    for (const auto &[code, keys] : keyLines())
        QTest::newRow(qPrintable(code)) << code << keys;
}

void tst_Catalogue::keyList()
{
    QFETCH(QString, code);
    QFETCH(QStringList, keys);
    const CurrencyEntry *e = entryByCode(code);
    QVERIFY(e);
    // The stored keys are copied to QStrings so that a failure prints both lists in a readable
    // way.
    QStringList stored;
    for (QStringView key : e->Country)
        stored << key.toString();
    // Compares the order as well as the names; sorting the keys of an entry would break this test.
    QCOMPARE(stored, keys);
    // The test's own strings, not the catalogue's, so the match is by content.
    for (const QString &key : keys)
        QVERIFY2(catalogue::lookup(key) == e, qPrintable(key));
}

void tst_Catalogue::lookupMatchesOnlyExactText_data()
{
    // Each text misses a real key by one small thing, or belongs to another field of the
    // catalogue. A lookup that trimmed, folded case, matched prefixes or fell back to codes would
    // find an entry for at least one of them.
    QTest::addColumn<QString>("text");
    QTest::newRow("lower case") << u"united arab emirates"_s;
    QTest::newRow("upper case") << u"AFGHANISTAN"_s;
    QTest::newRow("upper case inside") << u"Korea (NORTH)"_s;
    QTest::newRow("one letter in lower case") << u"Korea (north)"_s;
    // These two rows stand for a name typed or pasted with a stray blank, which must not be
    // trimmed away.
    QTest::newRow("trailing blank") << u"Gold "_s;
    QTest::newRow("leading blank") << u" Gold"_s;
    // The NUL is a fifth character of the string, so a comparison that stopped at it, as C strings
    // do, would wrongly find Gold.
    QTest::newRow("trailing NUL") << QString(u"Gold"_s + QChar(0));
    // An empty string and a null string are different QStrings, though they compare as equal; both
    // have to come back without an entry.
    QTest::newRow("empty") << u""_s;
    QTest::newRow("null") << QString();
    // "Bhutan" begins both "Bhutan-BTN" and "Bhutan-INR", so a search that settled for the nearest
    // key would go wrong here.
    QTest::newRow("prefix of a key") << u"Bhutan"_s;
    QTest::newRow("key with a letter more") << u"Bhutan-BTNX"_s;
    // The real key is "Andorra - ESP", with blanks. The next row turns it round, adding blanks to
    // a key that has none.
    QTest::newRow("hyphen without its blanks") << u"Andorra-ESP"_s;
    QTest::newRow("blanks around a hyphen that has none") << u"Bhutan - BTN"_s;
    // USD is a code and "UAE Dirhams" a description; neither is a country key, and lookup goes by
    // country keys alone.
    QTest::newRow("code") << u"USD"_s;
    QTest::newRow("currency name") << u"UAE Dirhams"_s;
    // Sorts ahead of "Afghanistan", the first name. With "Zz", which comes after "Zimbabwe", it
    // tries both ends, where a search through sorted keys could run out of range.
    QTest::newRow("before the first key") << u"Aa"_s;
    QTest::newRow("after the last key") << u"Zz"_s;
}

void tst_Catalogue::lookupMatchesOnlyExactText()
{
    QFETCH(QString, text);
    // Not found is reported as a null pointer, so callers have to test for it before reading the
    // entry.
    QCOMPARE(catalogue::lookup(text), nullptr);
}

void tst_Catalogue::countryNamesInListOrder()
{
    const QStringList &names = catalogue::countryNames();
    // The same 263 as the keys counted in entriesAreOrderedAndKeyed: each key gives one name.
    QCOMPARE(names.size(), 263);
    QCOMPARE(names.first(), u"Afghanistan"_s);
    QCOMPARE(names.last(), u"Zimbabwe"_s);

    QStringList keys;
    // Collects the keys in catalogue order, by currency code, which is not the order of the names;
    // hence the sort before comparing.
    for (const CurrencyEntry &e : catalogue::entries())
        for (QStringView key : e.Country)
            keys << key.toString();
    QStringList sortedKeys = keys;
    // Sorts by character value, with case counting, so the names have to be in exactly that order.
    sortedKeys.sort();
    QCOMPARE(names, sortedKeys);

    // Strictly ascending under all three orders a list control might use, so none moves an item.
    const std::function<bool(const QString &, const QString &)> orders[] = {
        [](const QString &a, const QString &b) { return a < b; },
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; },
        [](const QString &a, const QString &b) {
            // Removing the hyphens can change which name comes first. "Guinea Republic" stands
            // before "Guinea-Bissau" by character value, and still does against "GuineaBissau",
            // because a blank sorts before "B".
            return withoutHyphensAndApostrophes(a) < withoutHyphensAndApostrophes(b);
        },
    };
    // Neighbours are enough, since each order is transitive. As less must be strictly true, two
    // names that became equal under an order, for instance by differing just in case, would fail
    // as well.
    for (const auto &less : orders)
        for (qsizetype i = 1; i < names.size(); ++i)
            QVERIFY2(less(names[i - 1], names[i]), qPrintable(names[i - 1] + u" / "_s + names[i]));

    // Stored as they stand: no "&&" escaping, no blanks added or removed.
    for (const QString &name : {u"Bosnia & Herzegovina"_s, u"Cocos(Keeling) Island"_s, u"Holland (The Netherlands)"_s,
                                u"Andorra - ESP"_s, u"Andorra - FRF"_s})
        QVERIFY2(names.contains(name), qPrintable(name));
}

void tst_Catalogue::twoCurrencyPlacesSideBySide_data()
{
    // The two names as they stand one above the other in the list; the first has to be the one
    // that sorts first.
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    // The same place under two currencies: the currency code at the end of the name is what tells
    // the two keys apart.
    QTest::newRow("American Samoa") << u"American Samoa-ESP"_s << u"American Samoa-USD"_s;
    QTest::newRow("Andorra") << u"Andorra - ESP"_s << u"Andorra - FRF"_s;
    QTest::newRow("Bhutan") << u"Bhutan-BTN"_s << u"Bhutan-INR"_s;
    QTest::newRow("Eritrea") << u"Eritrea-ERN"_s << u"Eritrea-ETB"_s;
    QTest::newRow("Haiti") << u"Haiti-HTG"_s << u"Haiti-USD"_s;
    QTest::newRow("Namibia") << u"Namibia-NAD"_s << u"Namibia-ZAR"_s;
    QTest::newRow("Panama") << u"Panama-PAB"_s << u"Panama-USD"_s;
}

void tst_Catalogue::twoCurrencyPlacesSideBySide()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    const QStringList &names = catalogue::countryNames();
    // indexOf gives -1 for a name that is missing, and the check that follows stops the test
    // before the position is used.
    const qsizetype at = names.indexOf(upper);
    QVERIFY(at >= 0);
    // value() gives an empty string past the end of the list, so a first name standing last would
    // fail the comparison and not read out of range.
    QCOMPARE(names.value(at + 1), lower);
    // Each half leads to the currency its code names.
    QCOMPARE(catalogue::lookup(upper)->CODE, QStringView(upper).right(3));
    // The last three characters are the code whether or not the hyphen has blanks around it:
    // "Andorra - FRF" gives FRF, "Bhutan-INR" gives INR.
    QCOMPARE(catalogue::lookup(lower)->CODE, QStringView(lower).right(3));
}

void tst_Catalogue::metalsArePricedInDollars_data()
{
    QTest::addColumn<QString>("code");
    // Held as text to six significant digits, with trailing zeros dropped: 1 / 585 is 0.00170940
    // and is written "0.0017094".
    QTest::addColumn<QString>("perDollar");
    // Mid-2001 prices in US dollars per troy ounce, and what one dollar bought of each.
    QTest::newRow("Gold") << u"XAU"_s << u"0.00386494"_s;
    // Worked out from the stored price: 1 / 4.3387 is 0.230484.
    QTest::newRow("Silver") << u"XAG"_s << u"0.230484"_s;
    QTest::newRow("Platinum") << u"XPT"_s << u"0.0017094"_s;
    QTest::newRow("Palladium") << u"XPD"_s << u"0.00143885"_s;
    // The last two rows are not metals, so their stored text has to come back untouched and not be
    // reformatted or turned round.
    QTest::newRow("an ordinary currency keeps its rate") << u"AED"_s << u"3.6727"_s;
    QTest::newRow("the largest rate") << u"TRL"_s << u"1270000"_s;
}

void tst_Catalogue::metalsArePricedInDollars()
{
    QFETCH(QString, code);
    QFETCH(QString, perDollar);
    const CurrencyEntry *e = entryByCode(code);
    QVERIFY(e);
    QCOMPARE(catalogue::ratePerDollar(*e), perDollar);
    // The X alone is not enough: XAF, XCD, XOF and XPF are ordinary currencies. The unit line "1
    // OZ" is what sets the metals apart.
    const bool metal = code.startsWith(u'X') && e->Currency == u"1 OZ";
    QCOMPARE(e->dollarsPerUnit, metal);
    // Turns the rate back into a price and compares whole cents, which absorbs the rounding to six
    // digits. For gold, 100 / 0.00386494 is about 25873.62 and 100 * 258.736 is 25873.6; both
    // round to 25874.
    if (metal) // the price it came from, to a cent
        QCOMPARE(qRound(100 / perDollar.toDouble()), qRound(100 * e->ROE.toDouble()));
}

void tst_Catalogue::goldChartsItsDollarPrice()
{
    // Only the four metals are quoted the other way round.
    QStringList inverted;
    // Sorts the catalogue by the flag itself, without the test on code and unit line used above,
    // so an ordinary currency flagged by mistake would appear in the list.
    for (const CurrencyEntry &e : catalogue::entries()) {
        if (e.dollarsPerUnit)
            inverted << e.CODE.toString();
        else
            QCOMPARE(catalogue::ratePerDollar(e), e.ROE.toString());
    }
    QCOMPARE(inverted, (QStringList{u"XAG"_s, u"XAU"_s, u"XPD"_s, u"XPT"_s}));

    // The boxes hold the rates per dollar; 1 oz of gold is worth its dollar price.
    travamint::CalcInput in;
    // The countries are given by their keys, and the rates are then looked up from the same
    // strings, so names and rates cannot drift apart.
    in.originCountry = u"Gold"_s;
    in.destinationCountry = u"United States"_s;
    // The rate and its default get the same text, so this is a calculation with the catalogue's
    // own rates and none typed by the user.
    in.originRate = in.rateFromDefault = catalogue::ratePerDollar(*catalogue::lookup(in.originCountry));
    in.destinationRate = in.rateToDefault = catalogue::ratePerDollar(*catalogue::lookup(in.destinationCountry));
    // The locale is fixed because the expected texts contain grouping commas and a decimal point,
    // which would differ with the settings of the machine running the test.
    const travamint::CalcOutcome out = travamint::decideCalculate(in, QLocale(u"en_US"_s));
    // Checked before the columns are read: first() and last() need lists that are not empty.
    QVERIFY(out.fill);
    QCOMPARE(out.column0.first(), u"1"_s);
    // One ounce: 1 / 0.00386494 is about 258.736, shown with two decimals.
    QCOMPARE(out.column1.first(), u"258.74"_s);
    // The last amount is 100 ounces. The result is 25,873.62 and not 25,873.60, because the
    // calculation starts from the rate rounded to six digits and not from the price of 258.736.
    QCOMPARE(out.column3.last(), u"25,873.62"_s);

    // And 100 oz of gold in Turkish liras, the catalogue's largest rate: about 3.3 x 10^10.
    in.destinationCountry = u"Turkey"_s;
    // The origin side is kept from the calculation above, so just the destination's country and
    // rates are replaced.
    in.destinationRate = in.rateToDefault = catalogue::ratePerDollar(*catalogue::lookup(in.destinationCountry));
    // Here the rounded rate shows more plainly: from the exact price, 100 ounces would come to
    // 32,859,472,000. Changing the number of digits kept in ratePerDollar would therefore break
    // this figure.
    QCOMPARE(travamint::decideCalculate(in, QLocale(u"en_US"_s)).column3.last(), u"32,859,501,053.06"_s);
}

// So a pair refused for an equivalent past 10^13 always has a typed rate in it.
void tst_Catalogue::everyCataloguePairFitsTheTable()
{
    // Collects the greatest equivalent over all pairs, so that a single comparison at the end
    // covers them all.
    double largest = 0;
    for (const CurrencyEntry &from : catalogue::entries()) {
        const double origin = catalogue::ratePerDollar(from).toDouble();
        // The tier depends on the origin rate alone, so it is looked up once per origin and reused
        // for all destinations.
        const std::optional<travamint::AmountTier> tier = travamint::FindAmountTier(origin);
        // The tier is optional, and both it and the rate have to be good before the inner loop
        // reads the one and divides by the other.
        QVERIFY(tier && travamint::isUsableRate(origin));
        // Runs through all 179 x 179 = 32,041 pairs, a currency with itself included. The
        // equivalent is the amount times the destination rate divided by the origin rate: for
        // palladium to liras, 100 * 1270000 / 0.00143885, about 8.83 x 10^10.
        for (const CurrencyEntry &to : catalogue::entries())
            largest =
                std::max(largest, travamint::amountAt(*tier, 2, 20) * catalogue::ratePerDollar(to).toDouble() / origin);
    }
    // Palladium to Turkish liras: 100 oz.
    QVERIFY2(largest < 1e11 && largest > 8.8e10, qPrintable(QString::number(largest, 'g', 17)));
    // Keeps a hundredfold margin below the limit, so a new entry with a much higher rate, or a
    // much dearer metal, fails here well before a pair would be refused.
    QVERIFY(largest < travamint::MaxEquivalent / 100);
}

// A core application without a window system is enough, since nothing here creates a widget.
QTEST_GUILESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
