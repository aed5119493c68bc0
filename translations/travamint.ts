<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>Calculate</name>
    <message>
        <source>You&apos;ve picked the same country for Origin and Destination. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t picked an Origin Country yet! Please choose the country to convert from first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve left the Origin Country Rate Area blank! The Rate of %1 will be entered for you.</source>
        <extracomment>%1 is the rate the box gets back, the one its pick put there</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve left the Destination Country Rate Area blank! The Rate of %1 will be entered for you.</source>
        <extracomment>%1 is the rate the box gets back, the one its pick put there</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the Exchange Rate! You entered <byte value="xd"/>
%1<byte value="xd"/>
Original Rate of %2 will be entered.</source>
        <extracomment>%1 is what was typed into the rate box; %2 the rate it gets back, the one its pick put there</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartNotice</name>
    <message>
        <source>This card shows the amounts only: the table has not been calculated yet. Close this preview and choose Calculate to fill in the equivalents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The origin box holds %1; this card was calculated with %2. Close this preview and choose Calculate to use %1.</source>
        <extracomment>%1 is the rate the origin&apos;s box holds; %2 the rate the card was calculated with</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination box holds %1; this card was calculated with %2. Close this preview and choose Calculate to use %1.</source>
        <extracomment>%1 is the rate the destination&apos;s box holds; %2 the rate the card was calculated with</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The origin box holds %1 and the destination box %2; this card was calculated with %3 and %4. Close this preview and choose Calculate to use them.</source>
        <extracomment>%1 and %2 are the rates the origin&apos;s and the destination&apos;s boxes hold; %3 and %4 those the card was calculated with</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The origin box holds %1, which is not a rate Calculate can use; this card was calculated with %2. Close this preview, correct the rate and choose Calculate.</source>
        <extracomment>%1 is what the origin&apos;s box holds, as typed; %2 the rate the card was calculated with</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination box holds %1, which is not a rate Calculate can use; this card was calculated with %2. Close this preview, correct the rate and choose Calculate.</source>
        <extracomment>%1 is what the destination&apos;s box holds, as typed; %2 the rate the card was calculated with</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The origin box is empty; this card was calculated with %1. Close this preview, type a rate and choose Calculate.</source>
        <extracomment>%1 is the rate the card was calculated with</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination box is empty; this card was calculated with %1. Close this preview, type a rate and choose Calculate.</source>
        <extracomment>%1 is the rate the card was calculated with</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartPreview</name>
    <message>
        <source>Print preview of the currency chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Travamint chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved as %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved as %1:
%2
The file that was there is unchanged.</source>
        <extracomment>%1 is the file, %2 why it could not be written</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>Pick the country to convert from in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the country to convert to in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin and destination are the same country: pick another one in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The origin rate box in the main window is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination rate box in the main window is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The origin rate box in the main window holds %1, which is not a rate Convert can use.</source>
        <extracomment>%1 is what the box holds, as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination rate box in the main window holds %1, which is not a rate Convert can use.</source>
        <extracomment>%1 is what the box holds, as typed</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the main window&apos;s rates, 1 %1 = %2 %3.</source>
        <extracomment>%1 is the origin&apos;s currency code, &quot;EUR&quot;; %2 what 1 of it is worth in the destination&apos;s, %3</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the main window&apos;s rates and a %1 % fee, 1 %2 buys %3 %4.</source>
        <extracomment>%1 is the fee in per cent, &quot;2.5&quot;; %2 the origin&apos;s currency code, &quot;EUR&quot;; %3 what 1 of it buys of the destination&apos;s, %4</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the amount as a number, such as %1.</source>
        <extracomment>%1 is an amount as the user&apos;s number form writes it, &quot;37.50&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can be read two ways: type %2 or %3.</source>
        <extracomment>%1 is what was typed, &quot;1,500&quot;; %2 and %3 the two numbers it may mean, typed plainly: &quot;1500&quot;, &quot;1.5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an amount of 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large: Convert shows figures up to %1.</source>
        <extracomment>%1 is the largest figure Convert shows</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 buys %3 %4</source>
        <extracomment>%1 is the amount typed, %2 its currency&apos;s code; %3 what it buys of the other currency, %4 its code</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 costs %3 %4</source>
        <extracomment>%1 is the amount typed, %2 its currency&apos;s code; %3 what it costs of the other currency, %4 its code</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fee</name>
    <message>
        <source>Type the fee as a number, such as %1.</source>
        <extracomment>%1 is a fee as the user&apos;s number form writes it, &quot;2.5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the fee with %1 before its decimals, such as %2.</source>
        <extracomment>%1 is the user&apos;s decimal separator, &quot;.&quot;; %2 a fee written with it, &quot;2.5&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fee cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fee can be at most %1 %.</source>
        <extracomment>%1 is the largest fee, in per cent</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fee has at most two decimals, such as %1.</source>
        <extracomment>%1 is a fee with two decimals as the user&apos;s number form writes it, &quot;2.75&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeeBox</name>
    <message>
        <source>F&amp;ee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee in per cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What your card or the exchange desk takes on every exchange, from 0 to 20 %. Every figure of the card and of Convert allows for it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HintTexts</name>
    <message>
        <source>Print the filled Travamint list and carry it with you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose origin country from this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose destination country from this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin Country ISO Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Country ISO Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Unit information for Origin Country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Unit information for Destination Country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin Country Currency name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Country Currency name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in today&apos;s rates from the web or from a saved file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert any amount both ways, with the rates in the boxes and your fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travamint © 2026 the Travamint developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptRates</name>
    <message>
        <source>its folder %1 could not be made</source>
        <extracomment>Why the rates could not be kept, after a colon: %1 is the folder of the file they are kept in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to hold kept rates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not hold kept rates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Travamint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the system&apos;s reason, &quot;Permission denied&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is larger than 4 MiB.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is empty.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is a web page, not a rates file.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is not a rates file.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which declares a document type.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is cut short.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is not well-formed XML (line %3, column %4).</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from, %3 and %4 the line and the column where their XML goes wrong</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is not well-formed JSON (near byte %3).</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from, %3 the place in bytes where their JSON goes wrong</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which has a number that cannot be read (near byte %3).</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from, %3 the place in bytes of the number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which has no date.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which has a date that cannot be read.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which does not name its base currency.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which gives no US dollar rate.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which gives no rate for any currency the program knows.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which is dated %3, a day that has not come yet.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from, %3 the day they are dated, &quot;19 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which gives %3 twice.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from, %3 a currency&apos;s code, &quot;JPY&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps the rates of %2, which has an unusable rate for %3.</source>
        <extracomment>%1 is the file the rates are kept in, %2 the address or file they came from, %3 a currency&apos;s code, &quot;JPY&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>TravamintDemo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureTexts</name>
    <message>
        <source>Save as picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the card as a picture for a phone (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the card as a PNG picture sized for a phone&apos;s screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the card as a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 in %2</source>
        <extracomment>%1 is the picture&apos;s file name, %2 its folder&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 in your home folder</source>
        <extracomment>%1 is the picture&apos;s file name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rates</name>
    <message>
        <source>%1-based rates</source>
        <extracomment>%1 is the code of the currency the file counts its rates in, &quot;EUR&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbia has used the code %1 for the %2 since %3; Montenegro has used the euro since %4</source>
        <extracomment>%1 is the code of the Serbian dinar, &quot;RSD&quot;; %2 its name; %3 and %4 years</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses the %2</source>
        <extracomment>%1 is a country, %2 the name of its currency, &quot;US dollar&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has used the code %2 for the %3 since %4</source>
        <extracomment>%1 is a country, %2 a currency&apos;s code, %3 its name, %4 a year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has used the %2 since %3</source>
        <extracomment>%1 is a country, %2 the name of its currency, &quot;euro&quot;; %3 a year</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has used the %2 since %3 (%4 %5 = %6 %7)</source>
        <extracomment>%1 is a country, %2 the name of its currency, &quot;euro&quot;; %3 a year; in the brackets the fixed factor from the new currency to the old: &quot;1 EUR = 1.95583 DEM&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Where a rate came from, as the card marks it: %1 is who published it, &quot;ECB&quot;; %2 its day, &quot;18 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than 4 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a web page, not a rates file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a rates file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 declares a document type.</source>
        <extracomment>An XML file that declares a document type (a DOCTYPE), which a rates file never does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3).</source>
        <extracomment>%2 and %3 are the line and the column of the file where its XML goes wrong</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not well-formed JSON (near byte %2).</source>
        <extracomment>%2 is the place in the file, counted in bytes, where its JSON goes wrong</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a number that cannot be read (near byte %2).</source>
        <extracomment>%2 is the place in the file, counted in bytes, of the number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a date that cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not name its base currency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives no US dollar rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives no rate for any currency the program knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is dated %2, a day that has not come yet.</source>
        <extracomment>%2 is the day the file is dated, &quot;19 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gives %2 twice.</source>
        <extracomment>%2 is a currency&apos;s code, &quot;JPY&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an unusable rate for %2.</source>
        <extracomment>%2 is a currency&apos;s code, &quot;JPY&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECB</source>
        <extracomment>The European Central Bank, as the source of a rate: &quot;ECB, 18 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currency-api</source>
        <extracomment>The currency-api project, as the source of a rate: &quot;currency-api, 18 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RatesInSight</name>
    <message>
        <source>Built-in rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in rates of mid-2001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECB rates of %1</source>
        <extracomment>%1 is the day of the rates, &quot;18 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currency-api rates of %1</source>
        <extracomment>%1 is the day of the rates, &quot;18 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rates of %2</source>
        <extracomment>%1 is the host of the service that published the rates, &quot;exchangerate-api.com&quot;; %2 their day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-based rates of %2</source>
        <extracomment>%1 is the code of the currency the file counts its rates in, &quot;EUR&quot;; %2 the day of the rates</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currency-api</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-based rates</source>
        <extracomment>%1 is the code of the currency the file counts its rates in, &quot;EUR&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a country; %2 where its rate came from, &quot;ECB, 18 Dec 2026&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Between the items of a list: the rates in use, then each country whose rate is not of them</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n days old</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>over %n months old</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>almost %n months old</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months old</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>over a year old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>almost a year old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a year old</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>over %n years old</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>almost %n years old</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years old</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>ECB rates of %1, %2</source>
        <extracomment>%1 is the day of the rates, &quot;18 Dec 2026&quot;; %2 how old they are, &quot;16 days old&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currency-api rates of %1, %2</source>
        <extracomment>%1 is the day of the rates, &quot;18 Dec 2026&quot;; %2 how old they are, &quot;16 days old&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rates of %2, %3</source>
        <extracomment>%1 is the host of the service that published the rates, &quot;exchangerate-api.com&quot;; %2 their day, &quot;18 Dec 2026&quot;; %3 how old they are, &quot;16 days old&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-based rates of %2, %3</source>
        <extracomment>%1 is the code of the currency the file counts its rates in, &quot;EUR&quot;; %2 the day of the rates, &quot;18 Dec 2026&quot;; %3 how old they are, &quot;16 days old&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>rates and their day</comment>
        <extracomment>The rates in use in the fewest words: %1 names them, &quot;ECB&quot;; %2 is their day, &quot;2 Jan 2027&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>rates and their age</comment>
        <extracomment>The rates in use in the fewest words: %1 names them, &quot;ECB&quot;; %2 is how old they are, &quot;16 days old&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: your rate</source>
        <extracomment>%1 is a country, whose rate box holds a rate typed there</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no rate</source>
        <extracomment>%1 is a country, whose rate box is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: built-in rate (mid-2001)</source>
        <extracomment>%1 is a country, whose rate is the program&apos;s own</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: built-in</source>
        <extracomment>In few words: %1 is a country, whose rate is the program&apos;s own</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: typed</source>
        <extracomment>In few words: %1 is a country, whose rate box holds a rate typed there</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>travamint: no display to show the window on; start it from a desktop session, or under a virtual one with: xvfb-run -a travamint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>travamint: the display %1 cannot be reached; start it from a desktop session, or under a virtual one with: xvfb-run -a travamint</source>
        <extracomment>%1 is the X display as DISPLAY or -display names it, &quot;:99&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::app::FlexGrid</name>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::app::RateBox</name>
    <message>
        <source>The text was not put in the box: it has %1 characters, and the box has room for %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::app::frmconvertDemo</name>
    <message>
        <source>Travamint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Country to convert from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Country to convert to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 USD =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin Country Exchange Rate versus 1 USD. Enter changes to Rate here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Country Exchange Rate versus 1 USD. Enter changes to Rate here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet &amp;Databank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Rates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;vert…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Travamint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country to convert from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country to convert to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin currency code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination currency code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin currency units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination currency units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin rate per 1 US dollar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination rate per 1 US dollar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin currency name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination currency name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table filled: %1 %2 = %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fee is in use, but could not be kept for the next start in %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicates if Num Lock key is on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>%1 is the currency&apos;s name, %2 the note, as &quot;Germany has used the euro since 2002 (1 EUR = 1.95583 DEM)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rates kept from the last run could not be used: %1 The built-in rates of mid-2001 are in use.</source>
        <extracomment>%1 says why, a sentence that names the file: &quot;kept-rates.json is damaged.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::convert::frmConvert</name>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From %1 (%2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To %1 (%2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From: no country picked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To: no country picked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount in %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount to convert from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount to convert to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an amount here: the other box shows what it comes to, the fee allowed for.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::rates::LazyRatesFetch</name>
    <message>
        <source>the part of the program that fetches could not be loaded (%1).</source>
        <extracomment>%1 is the system&apos;s reason the module could not be loaded</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the part of the program that fetches has no signal %1.</source>
        <extracomment>%1 is the signal&apos;s signature, &quot;finished(QByteArray)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::rates::RatesFetch</name>
    <message>
        <source>Could not fetch: %1</source>
        <extracomment>%1 is the reason, a clause of its own with its full stop: &quot;no address was given.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address as typed; %2 the reason, a clause of its own with its full stop: &quot;the server refused the connection.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no address was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a complete web address (one that begins with https://).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only https addresses are fetched, and plain http ones only from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plain http is fetched only from this computer; use the https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer is larger than %1.</source>
        <extracomment>%1 is a size, &quot;4 MiB&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server sent it on to %1, which is not an https address, so it was not followed.</source>
        <extracomment>%1 is the address the server redirected to</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer did not arrive in full within %1 seconds.</source>
        <extracomment>%1 is a number of seconds, &quot;20&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not answer within %1 seconds.</source>
        <extracomment>%1 is a number of seconds, &quot;20&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1.</source>
        <extracomment>%1 is the HTTP status the server answered with, &quot;404&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1 %2.</source>
        <extracomment>%1 is the HTTP status the server answered with and %2 the server&apos;s own words for it, which are not translated: &quot;404 Not Found&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection before the answer was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no computer named %1 was found; check the address and the network connection.</source>
        <extracomment>%1 is the host of the address</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the network could not be reached (%1).</source>
        <extracomment>%1 is Qt&apos;s own reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer came compressed and could not be unpacked: it is damaged, or it unpacks to more than %1.</source>
        <extracomment>%1 is a size, &quot;4 MiB&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the transfer failed (%1).</source>
        <extracomment>%1 is Qt&apos;s own reason</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the secure connection could not be set up (%1).</source>
        <extracomment>%1 is Qt&apos;s own reasons, each after a semicolon</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the server redirected it more than %n times.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>travamint::rates::frmRates</name>
    <message>
        <source>European Central Bank: euro reference rates, about 30 currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency API (fawazahmed0): rates per US dollar, about 300 currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a f&amp;ile…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rates file saved before: the ECB&apos;s XML, or rates in JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve these rates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save these rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rates brought in: the built-in rates of mid-2001 are in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>In use: ECB rates of %1, for %2 of the %3 currencies.</source>
        <extracomment>%1 is the day of the rates, &quot;18 Dec 2026&quot;; %2 how many currencies they reach, of all %3</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In use: currency-api rates of %1, for %2 of the %3 currencies.</source>
        <extracomment>%1 is the day of the rates, &quot;18 Dec 2026&quot;; %2 how many currencies they reach, of all %3</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In use: %1 rates of %2, for %3 of the %4 currencies.</source>
        <extracomment>%1 is the host of the service that published the rates, &quot;exchangerate-api.com&quot;; %2 their day, &quot;18 Dec 2026&quot;; %3 how many currencies they reach, of all %4</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In use: %1-based rates of %2, for %3 of the %4 currencies.</source>
        <extracomment>%1 is the code of the currency the file counts its rates in, &quot;EUR&quot;; %2 the day of the rates, &quot;18 Dec 2026&quot;; %3 how many currencies they reach, of all %4</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Warning: these rates are %1.</source>
        <extracomment>%1 is how old the rates are: &quot;16 days old&quot;, &quot;almost 10 years old&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The origin rate box keeps the rate you typed; pick its country again for today&apos;s rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination rate box keeps the rate you typed; pick its country again for today&apos;s rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both rate boxes keep the rates you typed; pick a country again for today&apos;s rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching %1</source>
        <extracomment>%1 is the address being fetched</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not fetched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch cancelled; the rates in use are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rates in use are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, &quot;Permission denied&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in rates from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates files (*.xml *.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECB rates %1</source>
        <extracomment>A file&apos;s name: %1 is the day of the rates, &quot;2026-12-18&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>currency-api rates %1</source>
        <extracomment>A file&apos;s name: %1 is the day of the rates, &quot;2026-12-18&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rates %2</source>
        <extracomment>A file&apos;s name: %1 is the host of the service that published the rates, %2 their day, &quot;2026-12-18&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-based rates %2</source>
        <extracomment>A file&apos;s name: %1 is the code of the currency the file counts its rates in, %2 the day of the rates, &quot;2026-12-18&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>%1 is the file the rates were saved as</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rates could not be saved as %1:
%2</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason, &quot;Permission denied&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep these rates for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep these rates for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For&amp;get these rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget these rates and the fee, and use the built-in rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates brought in and the fee are kept for the next start in %1.</source>
        <extracomment>%1 is the file they are kept in</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates brought in and the fee are not kept: the next start uses the built-in rates of mid-2001 and no fee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rates are in use, but could not be kept for the next start in %1:
%2</source>
        <extracomment>%1 is the file they are kept in, %2 the system&apos;s reason, &quot;Permission denied&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept rates could not be removed from %1:
%2</source>
        <extracomment>%1 is the file they are kept in, %2 the system&apos;s reason, &quot;Permission denied&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rates and the fee are forgotten: the built-in rates of mid-2001 are in use, with no fee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Filled in from %1: %2 more of the %3.</source>
        <extracomment>%1 is the source and day of the rates filled in, &quot;currency-api, 29 Sep 2026&quot;; %2 how many more currencies they reach, of all %3</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Still on the built-in rates of mid-2001: %1 of the %2 currencies.</source>
        <extracomment>%1 is how many currencies are still on the built-in rates, of all %2</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the &amp;other %1 from currency-api</source>
        <extracomment>%1 is how many currencies are still on the built-in rates</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the other %1 currencies from currency-api</source>
        <extracomment>%1 is how many currencies are still on the built-in rates</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The other source, the ECB, may answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other source, currency-api, may answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch from the ECB i&amp;nstead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch from the ECB instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch from currency-api i&amp;nstead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch from currency-api instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::ui::AboutROVA</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Travamint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travamint icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travamint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the currencies of over 260 countries. Print a wallet size currency chart to carry with you on your travels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::ui::Help</name>
    <message>
        <source>Travamint Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::ui::HelpViewer</name>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for a keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents, index and search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>travamint::ui::frmMarquee</name>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travamint is made by the Travamint developers, with thanks to the Qt Project and everyone who builds Qt, to the makers of the Liberation, DejaVu and Comic Neue fonts, to the Debian project and its volunteers, and to every traveller who carries a Travamint chart across a border. Safe journeys!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travamint icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
