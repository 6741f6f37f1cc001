<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation>Stare casă de marcat</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Octet de stare 0</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Neutilizat</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Eroare generală 0,1,2</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Eroare imprimantă</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Fără afișaj extern</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Data și ora nu sunt setate</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Comandă invalidă</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Eroare de sintaxă</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Octet de stare 3</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Cod eroare sau depășire</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Octet de stare 1</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Parolă greșită</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Eroare cuțit</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervat</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Memorie ștearsă</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Comandă interzisă</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Depășire sume</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Octet de stare 4</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Eroare generală 4,5</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>MF este plină</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>MF aproape plină</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Înregistrare greșită în MF</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Eroare la scrierea în MF</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Octet de stare 2</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Tipărire activată</translation>
    </message>
    <message>
        <source>Open Non-fiscal Receipt</source>
        <translation>Bon nefiscal deschis</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Hârtie pe terminate (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Receipt</source>
        <translation>Bon fiscal deschis</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Lipsă hârtie (JT)</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Hârtie pe terminate</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Lipsă hârtie</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Octet de stare 5</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Numere de serie setate</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Cote TVA setate</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Casă de marcat fiscalizată</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Depășire MF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Număr SYN</translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Această operație va duce la depășire</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Grupă TVA incorectă</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Nu aveți dreptul la mai multe tranzacții pe acest bon</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Nu aveți dreptul la mai multe plăți pe acest bon</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Încercare de înregistrare a unei vânzări cu valoare zero</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Încercare de înregistrare a unei vânzări după începerea plății</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Nu aveți dreptul la operația aleasă</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Grupă TVA dezactivată</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Număr factură nelimitat</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Dată/oră greșită</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>S-a introdus mai mult de un punct zecimal</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Prea multe semne plus/minus</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Poziție incorectă plus/minus</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Simbol incorect - de exemplu, cod de bare care nu conține doar cifre</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Prea multe caractere după punctul zecimal</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>S-au introdus prea multe caractere</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Încercare de ieșire din modul vânzare cu bonul fiscal deschis, dar fără plată</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>În acest caz ați apăsat o tastă greșită</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Valoarea este în afara domeniului acceptat</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Adaosul sau reducerea sunt interzise</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Operația &apos;ANULARE&apos; nu este posibilă</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Încercare de anulare a unei tranzacții inexistente</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Încercare de plată înainte de deschiderea bonului</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Încercare de vânzare PLU cu o cantitate mai mare decât stocul</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Comunicație incorectă între casa de marcat și cântarul electronic</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Denumire goală</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Memoria fiscală este plină</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Memoria fiscală este aproape plină</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Cod de bare incorect (sumă de control greșită)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Încercare de vânzare sau raport cu cod de bare zero</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Încercare de programare PLU cu cod de bare de cântărire</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Încercare de vânzare sau raport cu cod de bare neprogramat</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Încercare de programare a unui cod de bare existent</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Total cod de bare de cântărire</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Aceeași denumire</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nu a fost găsit</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Șir SHA1 incorect</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Denumirea monedei nu este programată</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Antet neprogramat</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Cote TVA neprogramate</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Cipul nu există</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>Cardul SD nu este gol</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Card SD incorect</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>Card SD - fișier negăsit</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>Card SD - fișierul nu poate fi deschis</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>Card SD - rescriere imposibilă</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>Card SD - eroare de scriere</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Parolă incorectă</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Certificat neintrodus</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Memoria fiscală nu există</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Date incorecte în MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Eroare în înregistrarea MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Eroare dimensiune MF !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Dimensiunea MF s-a schimbat !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Sunt necesare date de la server</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>S-a primit comanda de încheiere</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Raport zilnic cu aceeași dată</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Depășire min</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Raportul financiar zilnic este plin</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Peste 24 de ore de la primul bon fără raport Z zilnic</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Raportul pe operatori este plin</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Raportul pe PLU este plin</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Depășire raport periodic</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Data curentă este mai mare decât data de service</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>EJT este plin</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Depășire max</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Este necesar un raport Z periodic</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Înainte de operația cerută trebuie emis raportul Z zilnic</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Înainte de operația cerută trebuie emis raportul Z pe operatori</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Înainte de operația cerută trebuie emis raportul Z pe PLU/articole</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Înainte de operația cerută trebuie emis raportul Z pe categorii</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>EJT nu este gol</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Este interzisă modificarea valorii acestui câmp</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM inactiv</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM diferit</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM inexistent</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminal: spațiu insuficient</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminal: timp expirat</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminal diferit</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminal: răspuns greșit</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminal: cartela SIM blocată</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Înainte de operația cerută trebuie efectuat transferul manual.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminal: cartelă SIM diferită</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminal: comunicație cu serverul</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminal: serverul nu permite</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminal: date incorecte de la server</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>Fișierul FTP există</translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation>Este necesar NEXUS</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Terminalul nu este gol</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminal: comunicație ID operator</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Operație interzisă</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Valoare neintrodusă</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Setări FTP incorecte</translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation>GTAPP: apropiere</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Card SD greșit</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>Card SD schimbat</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Card SD inexistent</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>Card SD plin</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>Card SD gol</translation>
    </message>
</context>
<context>
    <name>HttpInterface</name>
    <message>
        <source>The HTTP interface is not started: Http/Listen &quot;%1&quot; is not an address and port such as 127.0.0.1:4567.</source>
        <translation>Interfața HTTP nu este pornită: Http/Listen &quot;%1&quot; nu este o adresă și un port precum 127.0.0.1:4567.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: Http/Listen %1 is not a loopback address and Http/Token is empty. Set a token (tillorctl config set Http/Token ...) or listen on 127.0.0.1.</source>
        <translation>Interfața HTTP nu este pornită: Http/Listen %1 nu este o adresă loopback, iar Http/Token este gol. Setați un token (tillorctl config set Http/Token ...) sau ascultați pe 127.0.0.1.</translation>
    </message>
    <message>
        <source>The HTTP request store cannot be used (%1): printing requests are refused.</source>
        <translation>Depozitul cererilor HTTP nu poate fi folosit (%1): cererile de tipărire sunt refuzate.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: cannot listen on %1.</source>
        <translation>Interfața HTTP nu este pornită: nu se poate asculta pe %1.</translation>
    </message>
    <message>
        <source>The answer of HTTP request %1 could not be recorded: %2</source>
        <translation>Răspunsul cererii HTTP %1 nu a putut fi înregistrat: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapoarte</translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation>Tillor este în PAUZĂ cât timp se modifică setările</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analiză stare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgară</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albaneză</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeană</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosniacă</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiană</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoneană</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Nu se poate deschide dispozitivul %1.</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Număr SYN</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Despre </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versiune : </translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Compilat la : </translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation>Programul continuă să ruleze în zona de notificare.
Pentru a închide programul, alegeți Ieșire
în meniul contextual al pictogramei din zona de notificare.</translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation>Închideți aplicația?</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selectați dosarul</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selectați fișierul</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Tip fișiere</translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation>Aplicația rulează deja în zona de notificare.</translation>
    </message>
    <message>
        <source>Systray</source>
        <translation>Zona de notificare</translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation>Nu s-a detectat nicio zonă de notificare.</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ucraina</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungaria</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>România</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstan</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Republica Cehă</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turcia</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation>Bosnia</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovacia</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Muntenegru</translation>
    </message>
    <message>
        <source>Bosnia Sarajevo</source>
        <translation>Bosnia Sarajevo</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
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
        <translation>Kârgâzstan</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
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
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Ethiopia CKET</source>
        <translation>Etiopia CKET</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation>Ultimul fișier %1: %2 linii, </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>eșuat:</translation>
    </message>
    <message>
        <source>The settings file %1 was open to other users; it is now readable by its owner only.</source>
        <translation>Fișierul de setări %1 era accesibil altor utilizatori; acum poate fi citit doar de proprietarul său.</translation>
    </message>
    <message>
        <source>The settings file %1 is open to other users and cannot be made owner-only.</source>
        <translation>Fișierul de setări %1 este accesibil altor utilizatori și nu poate fi restricționat doar la proprietar.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it cannot be opened); what could not be read takes its default.</source>
        <translation>Fișierul de setări %1 nu poate fi citit (nu poate fi deschis); pentru ce nu a putut fi citit se folosește valoarea implicită.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it is not a valid settings file); what could not be read takes its default.</source>
        <translation>Fișierul de setări %1 nu poate fi citit (nu este un fișier de setări valid); pentru ce nu a putut fi citit se folosește valoarea implicită.</translation>
    </message>
    <message>
        <source>The operator password is kept in the desktop&apos;s secret store, which does not answer here; the factory password is used.</source>
        <translation>Parola operatorului este păstrată în depozitul de secrete al mediului desktop, care nu răspunde aici; se folosește parola din fabrică.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Looking for the device on %1 ...</source>
        <translation>Se caută casa de marcat pe %1 ...</translation>
    </message>
    <message>
        <source>Found %1 at %2 baud: %3</source>
        <translation>Casă de marcat găsită pe %1 la %2 baud: %3</translation>
    </message>
    <message>
        <source>The HTTP token is kept in the desktop&apos;s secret store, which does not answer here; the HTTP interface has no token.</source>
        <translation>Tokenul HTTP este păstrat în depozitul de secrete al mediului desktop, care nu răspunde aici; interfața HTTP nu are token.</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>&amp;Pornește serviciul</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device: no sale can be registered until it is voided. Void it with &quot;Void receipt&quot; when a report of this window asks, or with &quot;%1&quot;.</source>
        <translation>Un bon fiscal este deschis pe dispozitiv: nicio vânzare nu poate fi înregistrată până nu este anulat. Anulați-l cu „Anulează bonul” când un raport din această fereastră întreabă, sau cu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Out of paper: load paper to continue</source>
        <translation>Lipsă hârtie: încărcați hârtie pentru a continua</translation>
    </message>
    <message>
        <source>Tillor finishes %1, then it pauses</source>
        <translation>Tillor termină %1, apoi intră în pauză</translation>
    </message>
    <message>
        <source>Tillor is printing %1</source>
        <translation>Tillor tipărește %1</translation>
    </message>
    <message>
        <source>Tillor is running</source>
        <translation>Tillor rulează</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and its power.</source>
        <translation>Casa de marcat nu răspunde: verificați cablul și alimentarea.</translation>
    </message>
    <message>
        <source>&amp;Pause service</source>
        <translation>&amp;Pune serviciul în pauză</translation>
    </message>
    <message>
        <source>The service starts when this operation ends.</source>
        <translation>Serviciul pornește când se termină această operație.</translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start service.</source>
        <translation>Tillor este în pauză: fișierele de comenzi așteaptă până când rulează din nou.
Pentru a relua, alegeți Restabilire din meniul contextual al pictogramei din zona de notificare
și apăsați Pornește serviciul.</translation>
    </message>
    <message>
        <source>No port to try: connect the device and check its cable.</source>
        <translation>Niciun port de încercat: conectați casa de marcat și verificați cablul.</translation>
    </message>
    <message>
        <source>No device answered on the ports tried: %1.</source>
        <translation>Niciun dispozitiv nu a răspuns pe porturile încercate: %1.</translation>
    </message>
    <message>
        <source>Waiting until Tillor has finished %1...</source>
        <translation>Se așteaptă ca Tillor să termine %1...</translation>
    </message>
</context>
<context>
    <name>OpenFiscDialog</name>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Void receipt</source>
        <translation>Anulează bonul</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>EROARE</translation>
    </message>
    <message>
        <source>The previous fiscal receipt is not closed.</source>
        <translation>Bonul fiscal anterior nu este închis.</translation>
    </message>
</context>
<context>
    <name>OperatorAdvice</name>
    <message>
        <source>Out of paper: load paper, then try again.</source>
        <translation>Lipsă hârtie: încărcați hârtie, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>Wrong password: check the operator&apos;s password.</source>
        <translation>Parolă greșită: verificați parola operatorului.</translation>
    </message>
    <message>
        <source>The device refused the date or the range: check the values entered.</source>
        <translation>Casa de marcat a refuzat data sau intervalul: verificați valorile introduse.</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and that it is switched on.</source>
        <translation>Casa de marcat nu răspunde: verificați cablul și dacă este pornită.</translation>
    </message>
    <message>
        <source>The printer reports a fault: check that its cover is closed.</source>
        <translation>Imprimanta raportează o defecțiune: verificați dacă capacul este închis.</translation>
    </message>
    <message>
        <source>A receipt is open on the device: finish or void it, then try again.</source>
        <translation>Pe casa de marcat este un bon deschis: finalizați-l sau anulați-l, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The device&apos;s port cannot be opened: check the cable, the power and the port in the settings.</source>
        <translation>Portul casei de marcat nu poate fi deschis: verificați cablul, alimentarea și portul din setări.</translation>
    </message>
    <message>
        <source>The device was unplugged: plug it in again.</source>
        <translation>Casa de marcat a fost deconectată: conectați-o din nou.</translation>
    </message>
    <message>
        <source>The device is still busy: wait until it has finished, then try again.</source>
        <translation>Casa de marcat este încă ocupată: așteptați să termine, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>The device is not one Tillor knows: check the device type in the settings.</source>
        <translation>Tillor nu cunoaște această casă de marcat: verificați tipul dispozitivului în setări.</translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation>Eroare: LIPSĂ HÂRTIE</translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation>Deschiderea bonului a eșuat</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Parolă incorectă</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation>Pe casa de marcat este deschis un bon fiscal</translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation>casa de marcat a înregistrat o vânzare de două ori (totalul ei %1, vânzările trimise %2)</translation>
    </message>
    <message>
        <source>the device registered a sale twice (it counts %1 sales, the sales sent %2)</source>
        <translation>casa de marcat a înregistrat o vânzare de două ori (numără %1 vânzări, vânzările trimise %2)</translation>
    </message>
    <message>
        <source>the device registered a payment twice (its total %1, the sales sent %2)</source>
        <translation>casa de marcat a înregistrat o plată de două ori (totalul ei %1, vânzările trimise %2)</translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation>Eroare: fișierul de comenzi %1 este mai mare de %2 octeți (Files/ExecFileMaxSize). A primit un răspuns de eșec și nu a fost executat.</translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation>Bon anulat</translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation>Bon neanulat</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Eroare: Nu se poate crea dosarul Temp pentru fișierul de răspuns. Vă rugăm să verificați calea.</translation>
    </message>
    <message>
        <source>Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Nu se poate crea dosarul Temp pentru fișierul de răspuns. Vă rugăm să verificați calea.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create answer file. Please check path.</source>
        <translation>Eroare: Nu se poate crea fișierul de răspuns. Vă rugăm să verificați calea.</translation>
    </message>
    <message>
        <source>Can&apos;t create answer file. Please check path.</source>
        <translation>Nu se poate crea fișierul de răspuns. Vă rugăm să verificați calea.</translation>
    </message>
    <message>
        <source>No command file is looked for: the setting Files/ExecFileName is empty.</source>
        <translation>Nu se caută niciun fișier de comenzi: setarea Files/ExecFileName este goală.</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be used: %2</source>
        <translation>Jurnalul de rulări %1 nu poate fi folosit: %2</translation>
    </message>
    <message>
        <source>it is read-only, so it could not be removed</source>
        <translation>este doar în citire, deci nu a putut fi eliminat</translation>
    </message>
    <message>
        <source>neither it nor its folder %1 lets this user delete it, so it could not be removed</source>
        <translation>nici el, nici dosarul său %1 nu îi permit acestui utilizator să îl șteargă, deci nu a putut fi eliminat</translation>
    </message>
    <message>
        <source>Command file %1 in %2 is not run: its name is not valid in the system&apos;s encoding.</source>
        <translation>Fișierul de comenzi %1 din %2 nu este rulat: numele său nu este valid în codificarea sistemului.</translation>
    </message>
    <message>
        <source>Command file %1 is not run: %2.</source>
        <translation>Fișierul de comenzi %1 nu este rulat: %2.</translation>
    </message>
    <message>
        <source>Command file %1 was run and answered but could not be removed; it is not run again.</source>
        <translation>Fișierul de comenzi %1 a fost rulat și a primit răspuns, dar nu a putut fi eliminat; nu este rulat din nou.</translation>
    </message>
    <message>
        <source>Command file %1 was answered but could not be removed; it is left alone.</source>
        <translation>Fișierul de comenzi %1 a primit răspuns, dar nu a putut fi eliminat; este lăsat neatins.</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>nu poate fi examinat</translation>
    </message>
    <message>
        <source>its folder %1 is not writable, so it could not be removed</source>
        <translation>dosarul său %1 nu permite scrierea, deci nu a putut fi eliminat</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder with the sticky bit, so it could not be removed</source>
        <translation>aparține altui utilizator într-un dosar cu bitul sticky, deci nu a putut fi eliminat</translation>
    </message>
    <message>
        <source>the move folder %1 does not exist</source>
        <translation>dosarul de mutare %1 nu există</translation>
    </message>
    <message>
        <source>the move folder %1 is not writable</source>
        <translation>dosarul de mutare %1 nu permite scrierea</translation>
    </message>
    <message>
        <source>its answer file %1 is not writable</source>
        <translation>fișierul său de răspuns %1 nu permite scrierea</translation>
    </message>
    <message>
        <source>its answer folder %1 is not writable</source>
        <translation>dosarul său de răspunsuri %1 nu permite scrierea</translation>
    </message>
    <message>
        <source>its answer folder %1 cannot be created</source>
        <translation>dosarul său de răspunsuri %1 nu poate fi creat</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Nu se poate deschide dispozitivul %1.</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device and no sale can be registered until it is closed. Void it with &quot;%1&quot; (or start the service with --void-open-receipt).</source>
        <translation>Pe casa de marcat este deschis un bon fiscal și nicio vânzare nu poate fi înregistrată până când nu este închis. Anulați-l cu &quot;%1&quot; (sau porniți serviciul cu --void-open-receipt).</translation>
    </message>
    <message>
        <source>Voided the receipt that the interrupted run of %1 left open (result %2)</source>
        <translation>A fost anulat bonul pe care rularea întreruptă a %1 l-a lăsat deschis (rezultat %2)</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had its receipt registered: its answer %2 was completed from the run journal and nothing was sent again</source>
        <translation>Rularea întreruptă a %1 avea bonul înregistrat: răspunsul său %2 a fost completat din jurnalul de rulări și nimic nu a fost trimis din nou</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had no receipt registered: the file runs again from the start</source>
        <translation>Rularea întreruptă a %1 nu avea niciun bon înregistrat: fișierul rulează din nou de la început</translation>
    </message>
    <message>
        <source>the copy to %1 failed: %2</source>
        <translation>copierea în %1 a eșuat: %2</translation>
    </message>
    <message>
        <source>malformed header: SEQ must be a number from 0 to 199</source>
        <translation>antet greșit: SEQ trebuie să fie un număr de la 0 la 199</translation>
    </message>
    <message>
        <source>the device did not close it (%1)</source>
        <translation>dispozitivul nu l-a închis (%1)</translation>
    </message>
    <message>
        <source>the command file cannot be read: %1</source>
        <translation>fișierul de comenzi nu poate fi citit: %1</translation>
    </message>
    <message>
        <source>Command file not moved (%1): it stays in place and is not run again</source>
        <translation>Fișierul de comenzi nu a fost mutat (%1): rămâne pe loc și nu este rulat din nou</translation>
    </message>
    <message>
        <source>The answer file %1 lacks %2 line(s) that could not be written (%3); the run was stopped before its next command and the command file %4 is kept. Lines missing: %5</source>
        <translation>Fișierului de răspuns %1 îi lipsesc %2 rând(uri) care nu au putut fi scrise (%3); rularea a fost oprită înaintea comenzii următoare, iar fișierul de comenzi %4 este păstrat. Rânduri lipsă: %5</translation>
    </message>
    <message>
        <source>the file holds no command line (CMD,SEQ,______,_,__;DATA with a known command)</source>
        <translation>fișierul nu conține nicio linie de comandă (CMD,SEQ,______,_,__;DATA cu o comandă cunoscută)</translation>
    </message>
    <message>
        <source>malformed header: write it as CMD,SEQ,______,_,__;</source>
        <translation>antet greșit: scrieți-l ca CMD,SEQ,______,_,__;</translation>
    </message>
    <message>
        <source>The device does not tell its last receipt number (command 119 answered result %1, data &quot;%2&quot;): receipts are printed without it, but after a crash or a pulled cable a receipt that is no longer open cannot be told registered or not; its answer then says so, and the device&apos;s last receipt must be checked by hand</source>
        <translation>Dispozitivul nu spune numărul ultimului său bon (comanda 119 a răspuns cu rezultatul %1, date &quot;%2&quot;): bonurile se tipăresc și fără el, dar după o cădere sau un cablu scos, despre un bon care nu mai este deschis nu se poate spune dacă a fost înregistrat sau nu; răspunsul său spune atunci acest lucru, iar ultimul bon al dispozitivului trebuie verificat manual</translation>
    </message>
    <message>
        <source>The interrupted run of %1 left no open receipt, and the device cannot tell whether its receipt was registered: its answer %2 says so and nothing was sent again; check the device&apos;s last receipt</source>
        <translation>Rularea întreruptă a %1 nu a lăsat niciun bon deschis, iar dispozitivul nu poate spune dacă bonul ei a fost înregistrat: răspunsul %2 spune acest lucru și nu s-a trimis nimic din nou; verificați ultimul bon al dispozitivului</translation>
    </message>
    <message>
        <source>The device was removed during a receipt of %1: the file stays and is finished from the run journal when the device is back</source>
        <translation>Dispozitivul a fost scos în timpul unui bon din %1: fișierul rămâne și este terminat din jurnalul rulărilor când dispozitivul revine</translation>
    </message>
    <message>
        <source>Out of paper: load paper into the device; Tillor waits up to %1 s for it</source>
        <translation>Fără hârtie: încărcați hârtie în dispozitiv; Tillor așteaptă până la %1 s</translation>
    </message>
    <message>
        <source>Paper was loaded after %1 s; the device went on</source>
        <translation>Hârtia a fost încărcată după %1 s; dispozitivul a continuat</translation>
    </message>
    <message>
        <source>No paper was loaded within %1 s: the command was given up</source>
        <translation>Nu s-a încărcat hârtie în %1 s: comanda a fost abandonată</translation>
    </message>
    <message>
        <source>Without paper the receipt of %1 could not be voided: the file stays and is finished from the run journal when paper is loaded</source>
        <translation>Fără hârtie, bonul din %1 nu a putut fi anulat: fișierul rămâne și este terminat din jurnalul rulărilor când se încarcă hârtie</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Renunță</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation>Număr memorie fiscală</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation>Nr. înregistrare</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Setează data și ora</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapoarte</translation>
    </message>
    <message>
        <source>Print daily Z report</source>
        <translation>Tipărește raportul Z zilnic</translation>
    </message>
    <message>
        <source>Print daily X report</source>
        <translation>Tipărește raportul X zilnic</translation>
    </message>
    <message>
        <source>Print PLU report</source>
        <translation>Tipărește raportul PLU</translation>
    </message>
    <message>
        <source>Print operators report</source>
        <translation>Tipărește raportul operatorilor</translation>
    </message>
    <message>
        <source>Print periodical report</source>
        <translation>Tipărește raportul periodic</translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation>Raport MF după dată</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>De la data</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Până la data</translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation>Raport scurt</translation>
    </message>
    <message>
        <source>Print FM report</source>
        <translation>Tipărește raportul MF</translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation>Raport MF după număr</translation>
    </message>
    <message>
        <source>From number</source>
        <translation>Nr. inițial</translation>
    </message>
    <message>
        <source>To number</source>
        <translation>Nr. final</translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation>Intrare sau ieșire numerar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Intrare</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Register amount</source>
        <translation>Înregistrează suma</translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation>Total numerar</translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation>Total intrări</translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation>Total ieșiri</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Data de sfârșit este înaintea datei de început.</translation>
    </message>
    <message>
        <source>The end date is before the start date: correct the range.</source>
        <translation>Data de sfârșit este înaintea datei de început: corectați intervalul.</translation>
    </message>
    <message>
        <source>Enter the first and the last number of the range.</source>
        <translation>Introduceți primul și ultimul număr al intervalului.</translation>
    </message>
    <message>
        <source>The last number is below the first: correct the range.</source>
        <translation>Ultimul număr este mai mic decât primul: corectați intervalul.</translation>
    </message>
    <message>
        <source>Enter an amount, such as 12.50.</source>
        <translation>Introduceți o sumă, de exemplu 12.50.</translation>
    </message>
    <message>
        <source>A receipt is still open on the device: nothing was printed. Void or close it, then try again.</source>
        <translation>Pe casa de marcat este încă un bon deschis: nu s-a tipărit nimic. Anulați-l sau închideți-l, apoi încercați din nou.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation>Casa de marcat nu răspunde.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Out of paper: the device did not finish while Tillor waited. Load paper and look at the printout before you repeat the operation.</source>
        <translation>Lipsă hârtie: casa de marcat nu a terminat cât timp Tillor a așteptat. Încărcați hârtie și verificați ce s-a tipărit înainte de a repeta operația.</translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation>Casă de marcat necunoscută.</translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation>Citire informații..</translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation>Raport Z zilnic</translation>
    </message>
    <message>
        <source>Print the daily Z report now? It closes the day and cannot be taken back.</source>
        <translation>Tipăriți acum raportul Z zilnic? Acesta închide ziua și nu poate fi anulat.</translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation>Raport X zilnic</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Raport PLU</translation>
    </message>
    <message>
        <source>Enter the operator&apos;s password for the operators report.</source>
        <translation>Introduceți parola operatorului pentru raportul operatorilor.</translation>
    </message>
    <message>
        <source>Operators report cancelled: nothing was sent.</source>
        <translation>Raportul operatorilor a fost anulat: nu s-a trimis nimic.</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatori</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Raport periodic</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Intrare numerar</translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation>Ieșire numerar</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Device Settings</source>
        <translation>Setări casă de marcat</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Casă de marcat</translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation>Orvik Brio</translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation>Online (Ordinul H-18)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altul</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Look for the device on every port and rate</source>
        <translation>Caută casa de marcat pe fiecare port și viteză</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Viteză (baud)</translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation>Setări operator</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Ask before a Z report</source>
        <translation>Confirmare înainte de raportul Z</translation>
    </message>
    <message>
        <source>Wait for paper [s]</source>
        <translation>Așteptare hârtie [s]</translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation>Setări fișiere</translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation>Nume fișier de comenzi / dosar cu fișiere de comenzi</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Alege dosar</translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation>Alege fișier</translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation>Opțiuni fișier de comenzi</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation>Opțiuni fișier de răspuns</translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation>Tip răspuns</translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation>Creează fișierul de răspuns după procesarea fișierului de comenzi</translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation>Nume fișier de răspuns</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Alte setări</translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation>Așteaptă apelul aplicației</translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation>Pornire automată cu Windows</translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation>Tillor tratează eroarea de hârtie</translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation>Deschide sertarul automat </translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation>Portul COM este mereu deschis</translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation>Interval verificare fișier comenzi [ms]</translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation>Întârziere procesare fișier comenzi [ms]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limba</translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation>Casă de marcat conform Ordinului H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
și mai noi...</translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation>Pornire la autentificare</translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation>Limba (se aplică imediat)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Șterge fișierul</translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation>Mută în dosar</translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation>Nume fix de fișier</translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation>Data &amp; ora ca nume de fișier</translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation>Nume extins de fișier</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clasic</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Cod eroare</translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation>Octeți de stare</translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation>Nume fișier de răspuns</translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation>Dosar fișier de răspuns</translation>
    </message>
    <message>
        <source>HTTP interface: off (%1)</source>
        <translation>Interfața HTTP: oprită (%1)</translation>
    </message>
    <message>
        <source>HTTP interface: off (no address to listen on is set)</source>
        <translation>Interfața HTTP: oprită (nu este setată nicio adresă de ascultare)</translation>
    </message>
    <message>
        <source>HTTP interface: on at http://%1/v1</source>
        <translation>Interfața HTTP: pornită la http://%1/v1</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation> Operație eșuată</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Eroare de comunicație</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Întrerupt de utilizator</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Eroare de analiză</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Eroare de analiză (CS)</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Eroare de intrare</translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation> Mod invalid</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Lipsă departament</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Eroare SHA1</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Nu răspunde</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Eroare I/O fișier</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Număr maxim de trimiteri</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Operația anterioară este încă în curs</translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation> Port COM virtual eliminat</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Eroare de analiză (altă comandă în răspuns)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Eroare de analiză (altă secvență în răspuns)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Eroare de analiză a octeților de stare</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Eroare de aplicație</translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation> Deschiderea bonului a eșuat</translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation> Comandă invalidă</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation>Nu se poate deschide dispozitivul de comunicație: %1 - Eroare %2. (3)</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation>Nu se poate deschide dispozitivul de comunicație: %1 - Eroare %2. (1)</translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation>Nu funcționează. Scoateți și apoi reintroduceți cablul USB în conectorul USB al casei de marcat.</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Nu se poate deschide dispozitivul de comunicație: %1 - Eroare %2 (%3).</translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation>Configurarea dispozitivului de comunicație a eșuat: %1.</translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation>Operația anterioară este încă în curs.</translation>
    </message>
    <message>
        <source> cannot tell whether it was registered: check the device&apos;s last receipt</source>
        <translation> nu se poate spune dacă a fost înregistrat: verificați ultimul bon al dispozitivului</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimizează</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurează</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation>Port casă de marcat deschis</translation>
    </message>
    <message>
        <source>Last error at %1: %2</source>
        <translation>Ultima eroare la %1: %2</translation>
    </message>
</context>
</TS>
