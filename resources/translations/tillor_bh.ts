<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs_BA">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation>Status uređaja</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Statusni bajt 0</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Ne koristi se</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Opća greška 0,1,2</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Greška printera</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Bez vanjskog displeja</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Datum i vrijeme nisu postavljeni</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Nevažeća komanda</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Sintaksna greška</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Statusni bajt 3</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Kod greške ili prekoračenje</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Statusni bajt 1</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Pogrešna lozinka</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Greška rezača</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervisano</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Memorija nulirana</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Zabranjena komanda</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Prekoračenje iznosa</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Statusni bajt 4</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Opća greška 4,5</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>FM je puna</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>FM je skoro puna</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Neispravan zapis u FM</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Greška upisa u FM</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Statusni bajt 2</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Štampanje omogućeno</translation>
    </message>
    <message>
        <source>Open Non-fiscal Receipt</source>
        <translation>Otvoren nefiskalni račun</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Papir pri kraju (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Receipt</source>
        <translation>Otvoren fiskalni račun</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Nema papira (JT)</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Papir pri kraju</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Nema papira</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Statusni bajt 5</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Serijski brojevi postavljeni</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Poreske stope postavljene</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Uređaj je fiskalizovan</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Prekoračenje FM</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Broj SYN</translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Ova operacija će dovesti do prekoračenja</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Pogrešna poreska grupa</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Niste ovlašteni za nove transakcije na ovom računu</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Niste ovlašteni za nova plaćanja na ovom računu</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Pokušaj registracije prodaje s nultim iznosom</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Pokušaj registracije prodaje nakon započetog plaćanja</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Niste ovlašteni za odabranu operaciju</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Poreska grupa onemogućena</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Broj fakture neograničen</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Pogrešan datum/vrijeme</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Uneseno je više od jedne decimalne tačke</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Previše znakova plus/minus</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Pogrešan položaj znaka plus/minus</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Pogrešan znak - npr. bar-kod koji ne sadrži samo cifre</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Previše znakova iza decimalne tačke</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Uneseno je previše znakova</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Pokušaj izlaska iz režima prodaje dok je fiskalni račun otvoren, a nema plaćanja</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>U ovom slučaju pritisnuli ste pogrešnu tipku</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Vrijednost je izvan dozvoljenog opsega</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Doplata ili popust nisu dozvoljeni</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Operacija &apos;STORNO&apos; nije moguća</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Pokušaj storniranja nepostojeće transakcije</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Pokušaj plaćanja prije otvaranja računa</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Pokušaj prodaje PLU s količinom većom od zalihe</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Neispravna komunikacija između kase i elektronske vage</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Prazan naziv</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Fiskalna memorija je puna</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Fiskalna memorija je skoro puna</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Neispravan bar-kod (pogrešna kontrolna suma)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Pokušaj registracije prodaje ili izvještaja s nultim bar-kodom</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Pokušaj programiranja PLU s težinskim bar-kodom</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Pokušaj prodaje ili izvještaja s neprogramiranim bar-kodom</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Pokušaj programiranja već postojećeg bar-koda</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Ukupno za težinski bar-kod</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Isti naziv</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nije pronađeno</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Neispravan SHA1 niz</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Naziv valute nije programiran</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Zaglavlje nije programirano</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Poreske stope nisu programirane</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Čip ne postoji</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD kartica nije prazna</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Neispravna SD kartica</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD kartica - datoteka nije pronađena</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD kartica - datoteka se ne može otvoriti</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD kartica - prepisivanje nije moguće</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD kartica - greška upisa</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Neispravna lozinka</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Certifikat nije unesen</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Fiskalna memorija ne postoji</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Neispravni podaci u FM !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Greška u zapisu FM !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Greška veličine FM !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Veličina FM promijenjena !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Potrebni podaci servera</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Primljena završna komanda</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Dnevni izvještaj s istim datumom</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Prekoračenje min</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Dnevni finansijski izvještaj je prepunjen</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Više od 24 sata od prvog računa bez dnevnog Z izvještaja</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Izvještaj po operaterima je prepunjen</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Izvještaj po PLU je prepunjen</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Prekoračenje periodičnog izvještaja</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Tekući datum je veći od servisnog</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>EJT je prepunjen</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Prekoračenje max</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Potreban periodični Z izvještaj</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Prije tražene operacije potrebno je izdati dnevni Z izvještaj</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Prije tražene operacije potrebno je izdati Z izvještaj po operaterima</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Prije tražene operacije potrebno je izdati Z izvještaj po PLU/artiklima</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Prije tražene operacije potrebno je izdati Z izvještaj po kategorijama</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>EJT nije prazan</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Zabranjena je promjena vrijednosti ovog polja</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM nije aktivan</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM se razlikuje</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM ne postoji</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminal: nema dovoljno prostora</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminal: isteklo vrijeme</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminal se razlikuje</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminal: pogrešan odgovor</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminal: SIM kartica zaključana</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Prije tražene operacije potrebno je ručno slanje podataka.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminal: druga SIM kartica</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminal: komunikacija sa serverom</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminal: server ne dozvoljava</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminal: neispravni podaci servera</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP datoteka postoji</translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation>Potreban NEXUS</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Terminal nije prazan</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminal: komunikacija ID operatera</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Operacija zabranjena</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Vrijednost nije unesena</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Neispravne FTP postavke</translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation>GTAPP: približavanje</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Pogrešna SD kartica</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD kartica promijenjena</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>SD kartica ne postoji</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD kartica puna</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD kartica prazna</translation>
    </message>
</context>
<context>
    <name>HttpInterface</name>
    <message>
        <source>The HTTP interface is not started: Http/Listen &quot;%1&quot; is not an address and port such as 127.0.0.1:4567.</source>
        <translation>HTTP sučelje nije pokrenuto: Http/Listen &quot;%1&quot; nije adresa i port poput 127.0.0.1:4567.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: Http/Listen %1 is not a loopback address and Http/Token is empty. Set a token (tillorctl config set Http/Token ...) or listen on 127.0.0.1.</source>
        <translation>HTTP sučelje nije pokrenuto: Http/Listen %1 nije loopback adresa, a Http/Token je prazno. Postavite token (tillorctl config set Http/Token ...) ili slušajte na 127.0.0.1.</translation>
    </message>
    <message>
        <source>The HTTP request store cannot be used (%1): printing requests are refused.</source>
        <translation>Spremište HTTP zahtjeva ne može se koristiti (%1): zahtjevi za štampanje se odbijaju.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: cannot listen on %1.</source>
        <translation>HTTP sučelje nije pokrenuto: nije moguće slušati na %1.</translation>
    </message>
    <message>
        <source>The answer of HTTP request %1 could not be recorded: %2</source>
        <translation>Odgovor HTTP zahtjeva %1 nije mogao biti zabilježen: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Izvještaji</translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation>Tillor je PAUZIRAN dok se mijenjaju postavke</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analiza statusa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleski</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bugarski</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanski</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenski</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosanski</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gruzijski</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunski</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Nije moguće otvoriti uređaj %1.</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Broj SYN</translation>
    </message>
    <message>
        <source>About </source>
        <translation>O programu </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Verzija : </translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Datum izrade : </translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation>Program nastavlja raditi u sistemskoj traci.
Za završetak rada programa odaberite Izlaz
u kontekstnom meniju ikone u sistemskoj traci.</translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation>Zatvoriti aplikaciju?</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Odaberite folder</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstualne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Sve datoteke (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Odaberite datoteku</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Vrsta datoteka</translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation>Aplikacija je već pokrenuta u sistemskoj traci.</translation>
    </message>
    <message>
        <source>Systray</source>
        <translation>Sistemska traka</translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation>Sistemska traka nije pronađena.</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusija</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grčka</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrajina</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenija</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poljska</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Mađarska</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bugarska</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Makedonija</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzija</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumunija</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvija</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstan</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavija</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenija</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Češka Republika</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turska</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanija</translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation>Bosna</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Srbija</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Čile</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopija</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovačka</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeš</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanija</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Crna Gora</translation>
    </message>
    <message>
        <source>Bosnia Sarajevo</source>
        <translation>Bosna Sarajevo</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenija</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgistan</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austrija</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indija</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunis</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostarika</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italija</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonija</translation>
    </message>
    <message>
        <source>Ethiopia CKET</source>
        <translation>Etiopija CKET</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation>Zadnja datoteka %1: %2 redova, </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>neuspjelo:</translation>
    </message>
    <message>
        <source>The settings file %1 was open to other users; it is now readable by its owner only.</source>
        <translation>Datoteka postavki %1 bila je dostupna drugim korisnicima; sada je može čitati samo njen vlasnik.</translation>
    </message>
    <message>
        <source>The settings file %1 is open to other users and cannot be made owner-only.</source>
        <translation>Datoteka postavki %1 dostupna je drugim korisnicima i ne može se ograničiti samo na vlasnika.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it cannot be opened); what could not be read takes its default.</source>
        <translation>Datoteka postavki %1 ne može se pročitati (ne može se otvoriti); za ono što nije pročitano koristi se zadana vrijednost.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it is not a valid settings file); what could not be read takes its default.</source>
        <translation>Datoteka postavki %1 ne može se pročitati (nije ispravna datoteka postavki); za ono što nije pročitano koristi se zadana vrijednost.</translation>
    </message>
    <message>
        <source>The operator password is kept in the desktop&apos;s secret store, which does not answer here; the factory password is used.</source>
        <translation>Lozinka operatera čuva se u sigurnom spremištu radnog okruženja, koje ovdje ne odgovara; koristi se fabrička lozinka.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Pronađi</translation>
    </message>
    <message>
        <source>Looking for the device on %1 ...</source>
        <translation>Traženje uređaja na %1 ...</translation>
    </message>
    <message>
        <source>Found %1 at %2 baud: %3</source>
        <translation>Uređaj pronađen na %1 pri %2 baud: %3</translation>
    </message>
    <message>
        <source>The HTTP token is kept in the desktop&apos;s secret store, which does not answer here; the HTTP interface has no token.</source>
        <translation>HTTP ključ čuva se u sigurnom spremištu radnog okruženja, koje ovdje ne odgovara; HTTP sučelje nema ključ.</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>&amp;Pokreni uslugu</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device: no sale can be registered until it is voided. Void it with &quot;Void receipt&quot; when a report of this window asks, or with &quot;%1&quot;.</source>
        <translation>Na uređaju je otvoren fiskalni račun: nijedna prodaja se ne može registrovati dok se ne stornira. Stornirajte ga sa „Storniraj račun“ kada izvještaj iz ovog prozora upita, ili sa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Out of paper: load paper to continue</source>
        <translation>Nema papira: umetnite papir za nastavak</translation>
    </message>
    <message>
        <source>Tillor finishes %1, then it pauses</source>
        <translation>Tillor završava %1, zatim pauzira</translation>
    </message>
    <message>
        <source>Tillor is printing %1</source>
        <translation>Tillor štampa %1</translation>
    </message>
    <message>
        <source>Tillor is running</source>
        <translation>Tillor radi</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and its power.</source>
        <translation>Uređaj ne odgovara: provjerite kabl i napajanje.</translation>
    </message>
    <message>
        <source>&amp;Pause service</source>
        <translation>&amp;Pauziraj uslugu</translation>
    </message>
    <message>
        <source>The service starts when this operation ends.</source>
        <translation>Usluga se pokreće kada se ova operacija završi.</translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start service.</source>
        <translation>Tillor je pauziran: datoteke s komandama čekaju dok ponovo ne proradi.
Da nastavite, izaberite Vrati u kontekstnom meniju ikone u sistemskoj traci
i pritisnite Pokreni uslugu.</translation>
    </message>
    <message>
        <source>No port to try: connect the device and check its cable.</source>
        <translation>Nema porta za provjeru: priključite uređaj i provjerite kabl.</translation>
    </message>
    <message>
        <source>No device answered on the ports tried: %1.</source>
        <translation>Nijedan uređaj nije odgovorio na provjerenim portovima: %1.</translation>
    </message>
    <message>
        <source>Waiting until Tillor has finished %1...</source>
        <translation>Čeka se da Tillor završi %1...</translation>
    </message>
</context>
<context>
    <name>OpenFiscDialog</name>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Void receipt</source>
        <translation>Storniraj račun</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>GREŠKA</translation>
    </message>
    <message>
        <source>The previous fiscal receipt is not closed.</source>
        <translation>Prethodni fiskalni račun nije zatvoren.</translation>
    </message>
</context>
<context>
    <name>OperatorAdvice</name>
    <message>
        <source>Out of paper: load paper, then try again.</source>
        <translation>Nema papira: umetnite papir, pa pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Wrong password: check the operator&apos;s password.</source>
        <translation>Pogrešna lozinka: provjerite lozinku operatera.</translation>
    </message>
    <message>
        <source>The device refused the date or the range: check the values entered.</source>
        <translation>Uređaj je odbio datum ili raspon: provjerite unesene vrijednosti.</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and that it is switched on.</source>
        <translation>Uređaj ne odgovara: provjerite kabl i da li je uključen.</translation>
    </message>
    <message>
        <source>The printer reports a fault: check that its cover is closed.</source>
        <translation>Štampač javlja kvar: provjerite da li je poklopac zatvoren.</translation>
    </message>
    <message>
        <source>A receipt is open on the device: finish or void it, then try again.</source>
        <translation>Na uređaju je otvoren račun: završite ga ili poništite, pa pokušajte ponovo.</translation>
    </message>
    <message>
        <source>The device&apos;s port cannot be opened: check the cable, the power and the port in the settings.</source>
        <translation>Port uređaja se ne može otvoriti: provjerite kabl, napajanje i port u postavkama.</translation>
    </message>
    <message>
        <source>The device was unplugged: plug it in again.</source>
        <translation>Uređaj je isključen: priključite ga ponovo.</translation>
    </message>
    <message>
        <source>The device is still busy: wait until it has finished, then try again.</source>
        <translation>Uređaj je još zauzet: sačekajte da završi, pa pokušajte ponovo.</translation>
    </message>
    <message>
        <source>The device is not one Tillor knows: check the device type in the settings.</source>
        <translation>Tillor ne poznaje ovaj uređaj: provjerite vrstu uređaja u postavkama.</translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation>Greška: NEMA PAPIRA</translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation>Otvaranje računa nije uspjelo</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Neispravna lozinka</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation>Na uređaju je otvoren fiskalni račun</translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation>uređaj je dvaput registrovao prodaju (njegov ukupni iznos %1, poslana prodaja %2)</translation>
    </message>
    <message>
        <source>the device registered a sale twice (it counts %1 sales, the sales sent %2)</source>
        <translation>uređaj je dvaput registrovao prodaju (broji %1 prodaja, poslanih prodaja %2)</translation>
    </message>
    <message>
        <source>the device registered a payment twice (its total %1, the sales sent %2)</source>
        <translation>uređaj je dvaput registrovao plaćanje (njegov ukupni iznos %1, poslana prodaja %2)</translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation>Greška: komandna datoteka %1 je veća od %2 bajtova (Files/ExecFileMaxSize). Odgovoreno je greškom i nije izvršena.</translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation>Račun storniran</translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation>Račun nije storniran</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Greška: Nije moguće kreirati folder Temp za datoteku odgovora. Molimo provjerite putanju.</translation>
    </message>
    <message>
        <source>Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Nije moguće kreirati folder Temp za datoteku odgovora. Molimo provjerite putanju.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create answer file. Please check path.</source>
        <translation>Greška: Nije moguće kreirati datoteku odgovora. Molimo provjerite putanju.</translation>
    </message>
    <message>
        <source>Can&apos;t create answer file. Please check path.</source>
        <translation>Nije moguće kreirati datoteku odgovora. Molimo provjerite putanju.</translation>
    </message>
    <message>
        <source>No command file is looked for: the setting Files/ExecFileName is empty.</source>
        <translation>Komandna datoteka se ne traži: postavka Files/ExecFileName je prazna.</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be used: %2</source>
        <translation>Dnevnik izvršavanja %1 ne može se koristiti: %2</translation>
    </message>
    <message>
        <source>it is read-only, so it could not be removed</source>
        <translation>samo je za čitanje, pa nije mogao biti uklonjen</translation>
    </message>
    <message>
        <source>neither it nor its folder %1 lets this user delete it, so it could not be removed</source>
        <translation>ni on ni njegova fascikla %1 ne dozvoljavaju ovom korisniku da ga obriše, pa nije mogao biti uklonjen</translation>
    </message>
    <message>
        <source>Command file %1 in %2 is not run: its name is not valid in the system&apos;s encoding.</source>
        <translation>Komandna datoteka %1 u %2 se ne pokreće: njen naziv nije valjan u kodiranju sistema.</translation>
    </message>
    <message>
        <source>Command file %1 is not run: %2.</source>
        <translation>Komandna datoteka %1 se ne pokreće: %2.</translation>
    </message>
    <message>
        <source>Command file %1 was run and answered but could not be removed; it is not run again.</source>
        <translation>Komandna datoteka %1 je izvršena i dobila je odgovor, ali nije mogla biti uklonjena; ne pokreće se ponovo.</translation>
    </message>
    <message>
        <source>Command file %1 was answered but could not be removed; it is left alone.</source>
        <translation>Komandna datoteka %1 je dobila odgovor, ali nije mogla biti uklonjena; ostavlja se netaknuta.</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>ne može se pregledati</translation>
    </message>
    <message>
        <source>its folder %1 is not writable, so it could not be removed</source>
        <translation>njegova fascikla %1 ne dozvoljava pisanje, pa nije mogao biti uklonjen</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder with the sticky bit, so it could not be removed</source>
        <translation>pripada drugom korisniku u fascikli sa sticky bitom, pa nije mogao biti uklonjen</translation>
    </message>
    <message>
        <source>the move folder %1 does not exist</source>
        <translation>fascikla za premještanje %1 ne postoji</translation>
    </message>
    <message>
        <source>the move folder %1 is not writable</source>
        <translation>fascikla za premještanje %1 ne dozvoljava pisanje</translation>
    </message>
    <message>
        <source>its answer file %1 is not writable</source>
        <translation>njegova datoteka odgovora %1 ne dozvoljava pisanje</translation>
    </message>
    <message>
        <source>its answer folder %1 is not writable</source>
        <translation>njegova fascikla odgovora %1 ne dozvoljava pisanje</translation>
    </message>
    <message>
        <source>its answer folder %1 cannot be created</source>
        <translation>njegova fascikla odgovora %1 ne može se kreirati</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Nije moguće otvoriti uređaj %1.</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device and no sale can be registered until it is closed. Void it with &quot;%1&quot; (or start the service with --void-open-receipt).</source>
        <translation>Na uređaju je otvoren fiskalni račun i nijedna prodaja ne može se registrovati dok se ne zatvori. Poništite ga sa &quot;%1&quot; (ili pokrenite servis sa --void-open-receipt).</translation>
    </message>
    <message>
        <source>Voided the receipt that the interrupted run of %1 left open (result %2)</source>
        <translation>Poništen je račun koji je prekinuto izvršavanje %1 ostavilo otvorenim (rezultat %2)</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had its receipt registered: its answer %2 was completed from the run journal and nothing was sent again</source>
        <translation>Prekinuto izvršavanje %1 imalo je registrovan račun: njegov odgovor %2 dopunjen je iz dnevnika izvršavanja i ništa nije ponovo poslano</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had no receipt registered: the file runs again from the start</source>
        <translation>Prekinuto izvršavanje %1 nije imalo registrovan račun: datoteka se ponovo izvršava od početka</translation>
    </message>
    <message>
        <source>the copy to %1 failed: %2</source>
        <translation>kopiranje u %1 nije uspjelo: %2</translation>
    </message>
    <message>
        <source>malformed header: SEQ must be a number from 0 to 199</source>
        <translation>neispravno zaglavlje: SEQ mora biti broj od 0 do 199</translation>
    </message>
    <message>
        <source>the device did not close it (%1)</source>
        <translation>uređaj ga nije zatvorio (%1)</translation>
    </message>
    <message>
        <source>the command file cannot be read: %1</source>
        <translation>komandna datoteka se ne može pročitati: %1</translation>
    </message>
    <message>
        <source>Command file not moved (%1): it stays in place and is not run again</source>
        <translation>Komandna datoteka nije premještena (%1): ostaje na mjestu i ne izvršava se ponovo</translation>
    </message>
    <message>
        <source>The answer file %1 lacks %2 line(s) that could not be written (%3); the run was stopped before its next command and the command file %4 is kept. Lines missing: %5</source>
        <translation>U datoteci odgovora %1 nedostaje %2 red(ova) koji se nisu mogli zapisati (%3); izvršavanje je zaustavljeno prije sljedeće komande i komandna datoteka %4 je zadržana. Redovi koji nedostaju: %5</translation>
    </message>
    <message>
        <source>the file holds no command line (CMD,SEQ,______,_,__;DATA with a known command)</source>
        <translation>datoteka ne sadrži nijedan komandni red (CMD,SEQ,______,_,__;DATA s poznatom komandom)</translation>
    </message>
    <message>
        <source>malformed header: write it as CMD,SEQ,______,_,__;</source>
        <translation>neispravno zaglavlje: napišite ga kao CMD,SEQ,______,_,__;</translation>
    </message>
    <message>
        <source>The device does not tell its last receipt number (command 119 answered result %1, data &quot;%2&quot;): receipts are printed without it, but after a crash or a pulled cable a receipt that is no longer open cannot be told registered or not; its answer then says so, and the device&apos;s last receipt must be checked by hand</source>
        <translation>Uređaj ne govori broj svog posljednjeg računa (komanda 119 je odgovorila rezultatom %1, podaci &quot;%2&quot;): računi se štampaju i bez njega, ali nakon pada ili izvučenog kabla za račun koji više nije otvoren ne može se reći da li je registrovan; njegov odgovor to tada kaže, a posljednji račun uređaja mora se provjeriti ručno</translation>
    </message>
    <message>
        <source>The interrupted run of %1 left no open receipt, and the device cannot tell whether its receipt was registered: its answer %2 says so and nothing was sent again; check the device&apos;s last receipt</source>
        <translation>Prekinuto izvršavanje %1 nije ostavilo otvoren račun, a uređaj ne može reći da li je njegov račun registrovan: odgovor %2 to kaže i ništa nije ponovo poslano; provjerite posljednji račun uređaja</translation>
    </message>
    <message>
        <source>The device was removed during a receipt of %1: the file stays and is finished from the run journal when the device is back</source>
        <translation>Uređaj je uklonjen tokom računa iz %1: datoteka ostaje i dovršava se iz dnevnika izvršavanja kada se uređaj vrati</translation>
    </message>
    <message>
        <source>Out of paper: load paper into the device; Tillor waits up to %1 s for it</source>
        <translation>Nema papira: stavite papir u uređaj; Tillor čeka do %1 s na njega</translation>
    </message>
    <message>
        <source>Paper was loaded after %1 s; the device went on</source>
        <translation>Papir je stavljen nakon %1 s; uređaj je nastavio</translation>
    </message>
    <message>
        <source>No paper was loaded within %1 s: the command was given up</source>
        <translation>Papir nije stavljen u roku od %1 s: komanda je napuštena</translation>
    </message>
    <message>
        <source>Without paper the receipt of %1 could not be voided: the file stays and is finished from the run journal when paper is loaded</source>
        <translation>Bez papira račun iz %1 nije mogao biti poništen: datoteka ostaje i dovršava se iz dnevnika izvršavanja kada se stavi papir</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation>Broj fiskalne memorije</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>PDV broj</translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation>Registarski broj</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Očitaj</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Postavi datum i vrijeme</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Izvještaji</translation>
    </message>
    <message>
        <source>Print daily Z report</source>
        <translation>Štampaj dnevni Z izvještaj</translation>
    </message>
    <message>
        <source>Print daily X report</source>
        <translation>Štampaj presjek stanja (X)</translation>
    </message>
    <message>
        <source>Print PLU report</source>
        <translation>Štampaj PLU izvještaj</translation>
    </message>
    <message>
        <source>Print operators report</source>
        <translation>Štampaj izvještaj operatera</translation>
    </message>
    <message>
        <source>Print periodical report</source>
        <translation>Štampaj periodični izvještaj</translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation>FM izvještaj po datumu</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Od datuma</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Do datuma</translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation>Kratki izvještaj</translation>
    </message>
    <message>
        <source>Print FM report</source>
        <translation>Štampaj FM izvještaj</translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation>FM izvještaj po broju</translation>
    </message>
    <message>
        <source>From number</source>
        <translation>Od broja</translation>
    </message>
    <message>
        <source>To number</source>
        <translation>Do broja</translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation>Polog ili podizanje gotovine</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Polog</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Podizanje</translation>
    </message>
    <message>
        <source>Register amount</source>
        <translation>Registruj iznos</translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation>Gotovina</translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation>Polog ukupno</translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation>Podignuto ukupno</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Krajnji datum je prije početnog.</translation>
    </message>
    <message>
        <source>The end date is before the start date: correct the range.</source>
        <translation>Krajnji datum je prije početnog: ispravite raspon.</translation>
    </message>
    <message>
        <source>Enter the first and the last number of the range.</source>
        <translation>Unesite prvi i posljednji broj raspona.</translation>
    </message>
    <message>
        <source>The last number is below the first: correct the range.</source>
        <translation>Posljednji broj je manji od prvog: ispravite raspon.</translation>
    </message>
    <message>
        <source>Enter an amount, such as 12.50.</source>
        <translation>Unesite iznos, na primjer 12.50.</translation>
    </message>
    <message>
        <source>A receipt is still open on the device: nothing was printed. Void or close it, then try again.</source>
        <translation>Na uređaju je još otvoren račun: ništa nije odštampano. Poništite ga ili zatvorite, pa pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation>Uređaj ne odgovara.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Out of paper: the device did not finish while Tillor waited. Load paper and look at the printout before you repeat the operation.</source>
        <translation>Nema papira: uređaj nije završio dok je Tillor čekao. Umetnite papir i pogledajte ispis prije nego što ponovite operaciju.</translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation>Nepoznat fiskalni uređaj.</translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation>Očitavanje podataka..</translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation>Dnevni Z izvještaj</translation>
    </message>
    <message>
        <source>Print the daily Z report now? It closes the day and cannot be taken back.</source>
        <translation>Štampati dnevni Z izvještaj sada? On zatvara dan i ne može se poništiti.</translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation>Presjek stanja (X)</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>PLU izvještaj</translation>
    </message>
    <message>
        <source>Enter the operator&apos;s password for the operators report.</source>
        <translation>Unesite lozinku operatera za izvještaj operatera.</translation>
    </message>
    <message>
        <source>Operators report cancelled: nothing was sent.</source>
        <translation>Izvještaj operatera je otkazan: ništa nije poslano.</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Izvještaj operatera</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Periodični izvještaj</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Polog iznosa</translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation>Podizanje iznosa</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Device Settings</source>
        <translation>Postavke uređaja</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation>Orvik Brio</translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation>Online (Uredba H-18)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugi</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Pronađi</translation>
    </message>
    <message>
        <source>Look for the device on every port and rate</source>
        <translation>Traži uređaj na svim portovima i brzinama</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Brzina (baud)</translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation>Postavke operatera</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operater</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Ask before a Z report</source>
        <translation>Pitaj prije Z izvještaja</translation>
    </message>
    <message>
        <source>Wait for paper [s]</source>
        <translation>Čekanje papira [s]</translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation>Postavke datoteka</translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation>Naziv komandne datoteke / folder s komandnim datotekama</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Odaberi folder</translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation>Odaberi datoteku</translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation>Opcije komandne datoteke</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation>Opcije datoteke odgovora</translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation>Vrsta odgovora</translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation>Kreiraj datoteku odgovora nakon obrade komandne datoteke</translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation>Naziv datoteke odgovora</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Ostale postavke</translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation>Čekaj poziv aplikacije</translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation>Automatski start s Windowsom</translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation>Tillor obrađuje grešku papira</translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation>Automatski otvori ladicu </translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation>COM port je uvijek otvoren</translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation>Interval provjere kom. datoteke [ms]</translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation>Kašnjenje prije obrade kom. datoteke [ms]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation>Uređaj prema Uredbi H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
i noviji...</translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation>Pokreni pri prijavi</translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation>Jezik (primjenjuje se odmah)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Obriši datoteku</translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation>Premjesti u folder</translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation>Fiksni naziv datoteke</translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation>Datum &amp; vrijeme kao naziv datoteke</translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation>Prošireni naziv datoteke</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasični</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Kod greške</translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation>Statusni bajtovi</translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation>Naziv datoteke odgovora</translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation>Folder datoteke odgovora</translation>
    </message>
    <message>
        <source>HTTP interface: off (%1)</source>
        <translation>HTTP sučelje: isključeno (%1)</translation>
    </message>
    <message>
        <source>HTTP interface: off (no address to listen on is set)</source>
        <translation>HTTP sučelje: isključeno (nije postavljena adresa za slušanje)</translation>
    </message>
    <message>
        <source>HTTP interface: on at http://%1/v1</source>
        <translation>HTTP sučelje: uključeno na http://%1/v1</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation> Operacija nije uspjela</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Greška komunikacije</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Prekinuo korisnik</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Greška parsiranja</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Greška parsiranja (CS)</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Greška unosa</translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation> Nevažeći režim</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Nema odjeljenja</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Greška SHA1</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Ne odgovara</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Greška I/O datoteke</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Maksimalan broj slanja</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Prethodna operacija je još u toku</translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation> Virtuelni COM port uklonjen</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Greška parsiranja (druga komanda u odgovoru)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Greška parsiranja (drugi redni broj u odgovoru)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Greška parsiranja statusnih bajtova</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Greška aplikacije</translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation> Otvaranje računa nije uspjelo</translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation> Nevažeća komanda</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation>Nije moguće otvoriti komunikacijski uređaj: %1 - Greška %2. (3)</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation>Nije moguće otvoriti komunikacijski uređaj: %1 - Greška %2. (1)</translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation>Ne radi. Izvucite pa ponovo utaknite USB kabl u USB priključak uređaja.</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Nije moguće otvoriti komunikacijski uređaj: %1 - Greška %2 (%3).</translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation>Nije moguće podesiti komunikacijski uređaj: %1.</translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation>Prethodna operacija je još u toku.</translation>
    </message>
    <message>
        <source> cannot tell whether it was registered: check the device&apos;s last receipt</source>
        <translation> ne može se reći da li je registrovan: provjerite posljednji račun uređaja</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimiziraj</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Vrati</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation>Port uređaja otvoren</translation>
    </message>
    <message>
        <source>Last error at %1: %2</source>
        <translation>Posljednja greška u %1: %2</translation>
    </message>
</context>
</TS>
