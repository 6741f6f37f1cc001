<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq_AL">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation>Gjendja e pajisjes</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Bajti i gjendjes 0</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Pa përdorim</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Gabim i përgjithshëm 0,1,2</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Gabim printeri</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Pa ekran të jashtëm</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Data dhe ora nuk janë vendosur</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Komandë e pavlefshme</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Gabim sintakse</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Bajti i gjendjes 3</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Kod gabimi ose tejmbushje</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Bajti i gjendjes 1</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Fjalëkalim i gabuar</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Gabim i prerëses</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervuar</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Memorie e zeruar</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Komandë e ndaluar</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Tejmbushje e shumave</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Bajti i gjendjes 4</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Gabim i përgjithshëm 4,5</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>MF është plot</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>MF është pothuajse plot</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Regjistrim i keq në MF</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Gabim shkrimi në MF</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Bajti i gjendjes 2</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Printimi i lejuar</translation>
    </message>
    <message>
        <source>Open Non-fiscal Receipt</source>
        <translation>Kupon jofiskal i hapur</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Letra po mbaron (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Receipt</source>
        <translation>Kupon fiskal i hapur</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Pa letër (JT)</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Letra po mbaron</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Pa letër</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Bajti i gjendjes 5</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Numrat serialë janë vendosur</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Normat e TVSH-së të vendosura</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Pajisja është fiskalizuar</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Tejmbushje e MF</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Gjendja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Numri i SYN</translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Ky veprim do të shkaktojë tejmbushje</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Lidhje e pasaktë me normën e TVSH-së</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Nuk keni të drejtë për më shumë transaksione në këtë kupon</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Nuk keni të drejtë për më shumë pagesa në këtë kupon</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Përpjekje për regjistrim shitjeje me shumë zero</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Përpjekje për regjistrim shitjeje pasi ka filluar pagesa</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Nuk keni të drejtë për veprimin e zgjedhur</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Lidhja me normën e TVSH-së e çaktivizuar</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Numri i faturës pa kufi</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Data/ora e gabuar</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Është futur më shumë se një pikë dhjetore</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Shumë shenja plus/minus</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Pozicion i pasaktë i plus/minus</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Simbol i pasaktë - p.sh. barkod që nuk përmban vetëm shifra</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Më shumë shifra pas pikës dhjetore se sa lejohet</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Janë futur më shumë simbole se sa lejohet</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Përpjekje për të dalë nga regjimi i shitjes me kupon fiskal të hapur, por pa pagesë</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>Në këtë rast keni shtypur tastin e gabuar</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Vlera është jashtë kufijve të lejuar</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Shtesa ose zbritja është e ndaluar</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Veprimi &apos;VOID&apos; (anulim) është i pamundur</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Përpjekje për anulim të thellë të një transaksioni që nuk ekziston</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Përpjekje për pagesë para hapjes së kuponit</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Përpjekje për shitje PLU me sasi më të madhe se gjendja në magazinë</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Komunikim i pasaktë mes pajisjes fiskale dhe peshores elektronike</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Emër bosh</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Memoria fiskale është plot</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Memoria fiskale është pothuajse plot</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Barkod i pasaktë (shumë kontrolli e gabuar)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Përpjekje për regjistrim shitjeje ose raport me barkod zero</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Përpjekje për programim PLU me barkod peshe</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Përpjekje për shitje ose raport me barkod të paprogramuar</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Përpjekje për programim të një barkodi ekzistues</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Total barkodi peshe</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Emër i njëjtë</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nuk u gjet</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Varg SHA1 i pasaktë</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Emri i monedhës nuk është programuar</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Kreu i kuponit nuk është programuar</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Normat e TVSH-së nuk janë programuar</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Çipi nuk ekziston</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>Karta SD nuk është bosh</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Kartë SD e pasaktë</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>Karta SD - Skedari nuk u gjet</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>Karta SD - Skedari nuk hapet</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>Karta SD - Nuk mbishkruhet</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>Karta SD - Gabim shkrimi</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Fjalëkalim i pasaktë</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Certifikata nuk është futur</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Memoria fiskale nuk ekziston</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Të dhëna të pasakta në MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Gabim në regjistrimin e MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Gabim në madhësinë e MF !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Madhësia e MF ka ndryshuar !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Gabim</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Nevojiten të dhënat e serverit</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>U mor komanda e përfundimit</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Raport ditor me të njëjtën datë</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Tejmbushje min</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Raporti financiar ditor është tejmbushur</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Më shumë se 24 orë nga kuponi i parë pa nxjerrë raportin Z ditor</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Raporti sipas operatorëve është tejmbushur</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Raporti sipas PLU është tejmbushur</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Tejmbushje e raportit periodik</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Data aktuale është pas datës së shërbimit</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>Ditari elektronik është tejmbushur</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Tejmbushje maks</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Nevojitet raport Z periodik</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Duhet nxjerrë raporti Z ditor para veprimit të kërkuar</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Duhet nxjerrë raporti Z sipas operatorëve para veprimit të kërkuar</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Duhet nxjerrë raporti Z sipas PLU/artikujve para veprimit të kërkuar</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Duhet nxjerrë raporti Z sipas kategorive para veprimit të kërkuar</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>Ditari elektronik nuk është bosh</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Ndalohet ndryshimi i vlerës së kësaj fushe</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM jo aktiv</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM i ndryshëm</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM nuk ekziston</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminali: hapësirë e pamjaftueshme</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminali: koha mbaroi</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminal i ndryshëm</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminali: përgjigje e gabuar</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminali: karta SIM e bllokuar</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Duhet bërë transferimi manual para veprimit të kërkuar.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminali: kartë SIM e ndryshme</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminali: komunikimi me serverin</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminali: serveri nuk jep leje</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminali: të dhëna të pasakta nga serveri</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>Skedari FTP ekziston</translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation>Nevojitet NEXUS</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Terminali nuk është bosh</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminali: komunikimi i ID së operatorit</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Veprim i ndaluar</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Vlera nuk është futur</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Cilësime FTP të pasakta</translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation>GTAPP: afrim</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Kartë SD e gabuar</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>Karta SD u ndërrua</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Karta SD nuk ekziston</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>Karta SD plot</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>Karta SD bosh</translation>
    </message>
</context>
<context>
    <name>HttpInterface</name>
    <message>
        <source>The HTTP interface is not started: Http/Listen &quot;%1&quot; is not an address and port such as 127.0.0.1:4567.</source>
        <translation>Ndërfaqja HTTP nuk është nisur: Http/Listen &quot;%1&quot; nuk është adresë dhe port si 127.0.0.1:4567.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: Http/Listen %1 is not a loopback address and Http/Token is empty. Set a token (tillorctl config set Http/Token ...) or listen on 127.0.0.1.</source>
        <translation>Ndërfaqja HTTP nuk është nisur: Http/Listen %1 nuk është adresë loopback dhe Http/Token është bosh. Vendosni një token (tillorctl config set Http/Token ...) ose dëgjoni në 127.0.0.1.</translation>
    </message>
    <message>
        <source>The HTTP request store cannot be used (%1): printing requests are refused.</source>
        <translation>Depoja e kërkesave HTTP nuk mund të përdoret (%1): kërkesat për printim refuzohen.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: cannot listen on %1.</source>
        <translation>Ndërfaqja HTTP nuk është nisur: nuk mund të dëgjojë në %1.</translation>
    </message>
    <message>
        <source>The answer of HTTP request %1 could not be recorded: %2</source>
        <translation>Përgjigjja e kërkesës HTTP %1 nuk mund të regjistrohej: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation>Tillor është NË PAUZË gjatë ndryshimit të cilësimeve</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Gjendja e analizës</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ndihmë</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglisht</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bullgarisht</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Shqip</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenisht</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Boshnjakisht</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gjeorgjisht</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Maqedonisht</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumanisht</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Pajisja %1 nuk u hap.</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Numri i SYN</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Rreth </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versioni : </translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Ndërtuar më : </translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation>Programi do të vazhdojë të punojë në shiritin e sistemit.
Për ta mbyllur programin, zgjidhni Dil
në menunë e ikonës në shiritin e sistemit.</translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation>Të mbyllet aplikacioni?</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Zgjidh dosjen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Skedarë teksti (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Të gjithë skedarët (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Zgjidh skedarin</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Hap</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Skedari</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Skedarë të llojit</translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation>Aplikacioni po punon tashmë në shiritin e sistemit.</translation>
    </message>
    <message>
        <source>Systray</source>
        <translation>Shiriti i sistemit</translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation>Nuk u gjet asnjë shirit sistemi.</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greqia</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungaria</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bullgaria</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Maqedonia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gjeorgjia</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumania</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakistani</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavia</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Republika Çeke</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turqia</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Shqipëria</translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation>Bosnja</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Kili</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Sllovakia</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeshi</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Mali i Zi</translation>
    </message>
    <message>
        <source>Bosnia Sarajevo</source>
        <translation>Bosnja Sarajevë</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekuadori</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Sllovenia</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panamaja</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudani</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistani</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistani</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Taxhikistani</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunizia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kosta Rika</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argjentina</translation>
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
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation>Skedari i fundit %1: %2 rreshta, </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>dështoi:</translation>
    </message>
    <message>
        <source>The settings file %1 was open to other users; it is now readable by its owner only.</source>
        <translation>Skedari i cilësimeve %1 ishte i hapur për përdorues të tjerë; tani mund të lexohet vetëm nga pronari i tij.</translation>
    </message>
    <message>
        <source>The settings file %1 is open to other users and cannot be made owner-only.</source>
        <translation>Skedari i cilësimeve %1 është i hapur për përdorues të tjerë dhe nuk mund të kufizohet vetëm për pronarin.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it cannot be opened); what could not be read takes its default.</source>
        <translation>Skedari i cilësimeve %1 nuk mund të lexohet (nuk mund të hapet); për çfarë nuk u lexua përdoret vlera e paracaktuar.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it is not a valid settings file); what could not be read takes its default.</source>
        <translation>Skedari i cilësimeve %1 nuk mund të lexohet (nuk është skedar i vlefshëm cilësimesh); për çfarë nuk u lexua përdoret vlera e paracaktuar.</translation>
    </message>
    <message>
        <source>The operator password is kept in the desktop&apos;s secret store, which does not answer here; the factory password is used.</source>
        <translation>Fjalëkalimi i operatorit ruhet në depon e sekreteve të desktopit, e cila këtu nuk përgjigjet; përdoret fjalëkalimi i fabrikës.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Zbulo</translation>
    </message>
    <message>
        <source>Looking for the device on %1 ...</source>
        <translation>Duke kërkuar pajisjen në %1 ...</translation>
    </message>
    <message>
        <source>Found %1 at %2 baud: %3</source>
        <translation>Pajisja u gjet në %1 me %2 baud: %3</translation>
    </message>
    <message>
        <source>The HTTP token is kept in the desktop&apos;s secret store, which does not answer here; the HTTP interface has no token.</source>
        <translation>Tokeni HTTP ruhet në depon e sekreteve të desktopit, e cila këtu nuk përgjigjet; ndërfaqja HTTP është pa token.</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>&amp;Nis shërbimin</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device: no sale can be registered until it is voided. Void it with &quot;Void receipt&quot; when a report of this window asks, or with &quot;%1&quot;.</source>
        <translation>Një kupon fiskal është i hapur në pajisje: asnjë shitje nuk mund të regjistrohet derisa të anulohet. Anulojeni me &quot;Anulo kuponin&quot; kur e pyet një raport i kësaj dritareje, ose me &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Out of paper: load paper to continue</source>
        <translation>Mungon letra: vendosni letër për të vazhduar</translation>
    </message>
    <message>
        <source>Tillor finishes %1, then it pauses</source>
        <translation>Tillor përfundon %1, pastaj ndalon</translation>
    </message>
    <message>
        <source>Tillor is printing %1</source>
        <translation>Tillor po printon %1</translation>
    </message>
    <message>
        <source>Tillor is running</source>
        <translation>Tillor është në punë</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and its power.</source>
        <translation>Pajisja nuk përgjigjet: kontrolloni kabllon dhe ushqimin me rrymë.</translation>
    </message>
    <message>
        <source>&amp;Pause service</source>
        <translation>&amp;Ndalo shërbimin</translation>
    </message>
    <message>
        <source>The service starts when this operation ends.</source>
        <translation>Shërbimi nis kur të mbarojë ky veprim.</translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start service.</source>
        <translation>Tillor është në pauzë: skedarët e komandave presin derisa të punojë përsëri.
Për të vazhduar, zgjidhni Rikthe në menunë e kontekstit të ikonës në shiritin e sistemit
dhe shtypni Nis shërbimin.</translation>
    </message>
    <message>
        <source>No port to try: connect the device and check its cable.</source>
        <translation>Asnjë portë për të provuar: lidhni pajisjen dhe kontrolloni kabllon.</translation>
    </message>
    <message>
        <source>No device answered on the ports tried: %1.</source>
        <translation>Asnjë pajisje nuk u përgjigj në portat e provuara: %1.</translation>
    </message>
    <message>
        <source>Waiting until Tillor has finished %1...</source>
        <translation>Në pritje që Tillor të përfundojë %1...</translation>
    </message>
</context>
<context>
    <name>OpenFiscDialog</name>
    <message>
        <source>Error</source>
        <translation>Gabim</translation>
    </message>
    <message>
        <source>Void receipt</source>
        <translation>Anulo kuponin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>GABIM</translation>
    </message>
    <message>
        <source>The previous fiscal receipt is not closed.</source>
        <translation>Kuponi fiskal i mëparshëm nuk është mbyllur.</translation>
    </message>
</context>
<context>
    <name>OperatorAdvice</name>
    <message>
        <source>Out of paper: load paper, then try again.</source>
        <translation>Mungon letra: vendosni letër, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>Wrong password: check the operator&apos;s password.</source>
        <translation>Fjalëkalim i gabuar: kontrolloni fjalëkalimin e operatorit.</translation>
    </message>
    <message>
        <source>The device refused the date or the range: check the values entered.</source>
        <translation>Pajisja refuzoi datën ose intervalin: kontrolloni vlerat e futura.</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and that it is switched on.</source>
        <translation>Pajisja nuk përgjigjet: kontrolloni kabllon dhe nëse është e ndezur.</translation>
    </message>
    <message>
        <source>The printer reports a fault: check that its cover is closed.</source>
        <translation>Printeri raporton një defekt: kontrolloni nëse kapaku është i mbyllur.</translation>
    </message>
    <message>
        <source>A receipt is open on the device: finish or void it, then try again.</source>
        <translation>Në pajisje ka një faturë të hapur: përfundojeni ose anulojeni, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>The device&apos;s port cannot be opened: check the cable, the power and the port in the settings.</source>
        <translation>Porta e pajisjes nuk mund të hapet: kontrolloni kabllon, rrymën dhe portën në cilësime.</translation>
    </message>
    <message>
        <source>The device was unplugged: plug it in again.</source>
        <translation>Pajisja u shkëput: lidheni përsëri.</translation>
    </message>
    <message>
        <source>The device is still busy: wait until it has finished, then try again.</source>
        <translation>Pajisja është ende e zënë: prisni të përfundojë, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>The device is not one Tillor knows: check the device type in the settings.</source>
        <translation>Pajisja nuk njihet nga Tillor: kontrolloni llojin e pajisjes në cilësime.</translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation>Gabim: NUK KA LETËR</translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation>Kuponi nuk u hap</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Fjalëkalim i pasaktë</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation>Një kupon fiskal është i hapur në pajisje</translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation>pajisja regjistroi një shitje dy herë (totali i saj %1, shitjet e dërguara %2)</translation>
    </message>
    <message>
        <source>the device registered a sale twice (it counts %1 sales, the sales sent %2)</source>
        <translation>pajisja regjistroi një shitje dy herë (ajo numëron %1 shitje, shitjet e dërguara %2)</translation>
    </message>
    <message>
        <source>the device registered a payment twice (its total %1, the sales sent %2)</source>
        <translation>pajisja regjistroi një pagesë dy herë (totali i saj %1, shitjet e dërguara %2)</translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation>Gabim: skedari i komandave %1 është më i madh se %2 bajt (Files/ExecFileMaxSize). U përgjigj me dështim dhe nuk u ekzekutua.</translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation>Kuponi u anulua</translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation>Kuponi nuk u anulua</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Gabim: Nuk mund të krijohet dosja Temp për skedarin e përgjigjes. Ju lutemi kontrolloni shtegun.</translation>
    </message>
    <message>
        <source>Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Nuk mund të krijohet dosja Temp për skedarin e përgjigjes. Ju lutemi kontrolloni shtegun.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create answer file. Please check path.</source>
        <translation>Gabim: Nuk mund të krijohet skedari i përgjigjes. Ju lutemi kontrolloni shtegun.</translation>
    </message>
    <message>
        <source>Can&apos;t create answer file. Please check path.</source>
        <translation>Nuk mund të krijohet skedari i përgjigjes. Ju lutemi kontrolloni shtegun.</translation>
    </message>
    <message>
        <source>No command file is looked for: the setting Files/ExecFileName is empty.</source>
        <translation>Nuk kërkohet asnjë skedar komandash: cilësimi Files/ExecFileName është bosh.</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be used: %2</source>
        <translation>Ditari i ekzekutimeve %1 nuk mund të përdoret: %2</translation>
    </message>
    <message>
        <source>it is read-only, so it could not be removed</source>
        <translation>është vetëm për lexim, prandaj nuk mund të hiqej</translation>
    </message>
    <message>
        <source>neither it nor its folder %1 lets this user delete it, so it could not be removed</source>
        <translation>as ai, as dosja e tij %1 nuk e lejojnë këtë përdorues ta fshijë, prandaj nuk mund të hiqej</translation>
    </message>
    <message>
        <source>Command file %1 in %2 is not run: its name is not valid in the system&apos;s encoding.</source>
        <translation>Skedari i komandave %1 në %2 nuk ekzekutohet: emri i tij nuk është i vlefshëm në kodimin e sistemit.</translation>
    </message>
    <message>
        <source>Command file %1 is not run: %2.</source>
        <translation>Skedari i komandave %1 nuk ekzekutohet: %2.</translation>
    </message>
    <message>
        <source>Command file %1 was run and answered but could not be removed; it is not run again.</source>
        <translation>Skedari i komandave %1 u ekzekutua dhe mori përgjigje, por nuk mund të hiqej; nuk ekzekutohet përsëri.</translation>
    </message>
    <message>
        <source>Command file %1 was answered but could not be removed; it is left alone.</source>
        <translation>Skedari i komandave %1 mori përgjigje, por nuk mund të hiqej; lihet i paprekur.</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>nuk mund të shqyrtohet</translation>
    </message>
    <message>
        <source>its folder %1 is not writable, so it could not be removed</source>
        <translation>dosja e tij %1 nuk lejon shkrim, prandaj nuk mund të hiqej</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder with the sticky bit, so it could not be removed</source>
        <translation>i përket një përdoruesi tjetër në një dosje me bitin sticky, prandaj nuk mund të hiqej</translation>
    </message>
    <message>
        <source>the move folder %1 does not exist</source>
        <translation>dosja e zhvendosjes %1 nuk ekziston</translation>
    </message>
    <message>
        <source>the move folder %1 is not writable</source>
        <translation>dosja e zhvendosjes %1 nuk lejon shkrim</translation>
    </message>
    <message>
        <source>its answer file %1 is not writable</source>
        <translation>skedari i tij i përgjigjes %1 nuk lejon shkrim</translation>
    </message>
    <message>
        <source>its answer folder %1 is not writable</source>
        <translation>dosja e tij e përgjigjeve %1 nuk lejon shkrim</translation>
    </message>
    <message>
        <source>its answer folder %1 cannot be created</source>
        <translation>dosja e tij e përgjigjeve %1 nuk mund të krijohet</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Pajisja %1 nuk u hap.</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device and no sale can be registered until it is closed. Void it with &quot;%1&quot; (or start the service with --void-open-receipt).</source>
        <translation>Një kupon fiskal është i hapur në pajisje dhe asnjë shitje nuk mund të regjistrohet derisa të mbyllet. Anulojeni me &quot;%1&quot; (ose nisni shërbimin me --void-open-receipt).</translation>
    </message>
    <message>
        <source>Voided the receipt that the interrupted run of %1 left open (result %2)</source>
        <translation>U anulua kuponi që ekzekutimi i ndërprerë i %1 la të hapur (rezultati %2)</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had its receipt registered: its answer %2 was completed from the run journal and nothing was sent again</source>
        <translation>Ekzekutimi i ndërprerë i %1 kishte kuponin të regjistruar: përgjigjja e tij %2 u plotësua nga ditari i ekzekutimeve dhe asgjë nuk u dërgua përsëri</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had no receipt registered: the file runs again from the start</source>
        <translation>Ekzekutimi i ndërprerë i %1 nuk kishte kupon të regjistruar: skedari ekzekutohet përsëri nga fillimi</translation>
    </message>
    <message>
        <source>the copy to %1 failed: %2</source>
        <translation>kopjimi në %1 dështoi: %2</translation>
    </message>
    <message>
        <source>malformed header: SEQ must be a number from 0 to 199</source>
        <translation>kokë e gabuar: SEQ duhet të jetë një numër nga 0 deri në 199</translation>
    </message>
    <message>
        <source>the device did not close it (%1)</source>
        <translation>pajisja nuk e mbylli (%1)</translation>
    </message>
    <message>
        <source>the command file cannot be read: %1</source>
        <translation>skedari i komandave nuk mund të lexohet: %1</translation>
    </message>
    <message>
        <source>Command file not moved (%1): it stays in place and is not run again</source>
        <translation>Skedari i komandave nuk u zhvendos (%1): mbetet në vend dhe nuk ekzekutohet përsëri</translation>
    </message>
    <message>
        <source>The answer file %1 lacks %2 line(s) that could not be written (%3); the run was stopped before its next command and the command file %4 is kept. Lines missing: %5</source>
        <translation>Skedarit të përgjigjes %1 i mungojnë %2 rresht(a) që nuk mund të shkruheshin (%3); ekzekutimi u ndal para komandës së radhës dhe skedari i komandave %4 ruhet. Rreshtat që mungojnë: %5</translation>
    </message>
    <message>
        <source>the file holds no command line (CMD,SEQ,______,_,__;DATA with a known command)</source>
        <translation>skedari nuk përmban asnjë rresht komande (CMD,SEQ,______,_,__;DATA me një komandë të njohur)</translation>
    </message>
    <message>
        <source>malformed header: write it as CMD,SEQ,______,_,__;</source>
        <translation>kokë e gabuar: shkruajeni si CMD,SEQ,______,_,__;</translation>
    </message>
    <message>
        <source>The device does not tell its last receipt number (command 119 answered result %1, data &quot;%2&quot;): receipts are printed without it, but after a crash or a pulled cable a receipt that is no longer open cannot be told registered or not; its answer then says so, and the device&apos;s last receipt must be checked by hand</source>
        <translation>Pajisja nuk tregon numrin e kuponit të saj të fundit (komanda 119 u përgjigj me rezultatin %1, të dhëna &quot;%2&quot;): kuponët shtypen edhe pa të, por pas një rrëzimi ose një kablloje të shkëputur, për një kupon që nuk është më i hapur nuk mund të thuhet nëse është regjistruar apo jo; përgjigjja e tij atëherë e thotë këtë, dhe kuponi i fundit i pajisjes duhet kontrolluar me dorë</translation>
    </message>
    <message>
        <source>The interrupted run of %1 left no open receipt, and the device cannot tell whether its receipt was registered: its answer %2 says so and nothing was sent again; check the device&apos;s last receipt</source>
        <translation>Ekzekutimi i ndërprerë i %1 nuk la kupon të hapur, dhe pajisja nuk mund të thotë nëse kuponi i tij u regjistrua: përgjigjja %2 e thotë këtë dhe asgjë nuk u dërgua përsëri; kontrolloni kuponin e fundit të pajisjes</translation>
    </message>
    <message>
        <source>The device was removed during a receipt of %1: the file stays and is finished from the run journal when the device is back</source>
        <translation>Pajisja u hoq gjatë një kuponi të %1: skedari mbetet dhe përfundohet nga ditari i ekzekutimeve kur pajisja të kthehet</translation>
    </message>
    <message>
        <source>Out of paper: load paper into the device; Tillor waits up to %1 s for it</source>
        <translation>Pa letër: vendosni letër në pajisje; Tillor pret deri në %1 s për të</translation>
    </message>
    <message>
        <source>Paper was loaded after %1 s; the device went on</source>
        <translation>Letra u vendos pas %1 s; pajisja vazhdoi</translation>
    </message>
    <message>
        <source>No paper was loaded within %1 s: the command was given up</source>
        <translation>Nuk u vendos letër brenda %1 s: komanda u braktis</translation>
    </message>
    <message>
        <source>Without paper the receipt of %1 could not be voided: the file stays and is finished from the run journal when paper is loaded</source>
        <translation>Pa letër kuponi i %1 nuk mund të anulohej: skedari mbetet dhe përfundohet nga ditari i ekzekutimeve kur të vendoset letër</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Fut fjalëkalimin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Information</source>
        <translation>Informacion</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numri serial</translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation>Numri i memories fiskale</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>NIPT</translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation>Numri i regjistrimit</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lexo</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Vendos datën dhe orën</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raportet</translation>
    </message>
    <message>
        <source>Print daily Z report</source>
        <translation>Printo raportin Z ditor</translation>
    </message>
    <message>
        <source>Print daily X report</source>
        <translation>Printo raportin X ditor</translation>
    </message>
    <message>
        <source>Print PLU report</source>
        <translation>Printo raportin PLU</translation>
    </message>
    <message>
        <source>Print operators report</source>
        <translation>Printo raportin e operatorëve</translation>
    </message>
    <message>
        <source>Print periodical report</source>
        <translation>Printo raportin periodik</translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation>Raport MF sipas datës</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Nga data</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>Deri më</translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation>Raport i shkurtër</translation>
    </message>
    <message>
        <source>Print FM report</source>
        <translation>Printo raportin MF</translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation>Raport MF sipas numrit</translation>
    </message>
    <message>
        <source>From number</source>
        <translation>Nga numri</translation>
    </message>
    <message>
        <source>To number</source>
        <translation>Deri te nr.</translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation>Shuma e futur ose e tërhequr</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Shuma</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>E futur</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>E tërhequr</translation>
    </message>
    <message>
        <source>Register amount</source>
        <translation>Regjistro shumën</translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation>Shuma në arkë</translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation>Shuma e futur</translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation>Shuma e tërhequr</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Data e mbarimit është para datës së fillimit.</translation>
    </message>
    <message>
        <source>The end date is before the start date: correct the range.</source>
        <translation>Data e mbarimit është para datës së fillimit: korrigjoni intervalin.</translation>
    </message>
    <message>
        <source>Enter the first and the last number of the range.</source>
        <translation>Futni numrin e parë dhe të fundit të intervalit.</translation>
    </message>
    <message>
        <source>The last number is below the first: correct the range.</source>
        <translation>Numri i fundit është më i vogël se i pari: korrigjoni intervalin.</translation>
    </message>
    <message>
        <source>Enter an amount, such as 12.50.</source>
        <translation>Futni një shumë, p.sh. 12.50.</translation>
    </message>
    <message>
        <source>A receipt is still open on the device: nothing was printed. Void or close it, then try again.</source>
        <translation>Në pajisje ka ende një faturë të hapur: nuk u printua asgjë. Anulojeni ose mbylleni, pastaj provoni përsëri.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Gabim</translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation>Pajisja nuk përgjigjet.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Gjendja</translation>
    </message>
    <message>
        <source>Out of paper: the device did not finish while Tillor waited. Load paper and look at the printout before you repeat the operation.</source>
        <translation>Mungon letra: pajisja nuk përfundoi ndërsa Tillor priste. Vendosni letër dhe shikoni shtypjen para se të përsërisni veprimin.</translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation>Pajisje fiskale e panjohur.</translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation>Lexim informacioni..</translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation>Raport Z ditor</translation>
    </message>
    <message>
        <source>Print the daily Z report now? It closes the day and cannot be taken back.</source>
        <translation>Të printohet tani raporti Z ditor? Ai mbyll ditën dhe nuk mund të zhbëhet.</translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation>Raport X ditor</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Raport PLU</translation>
    </message>
    <message>
        <source>Enter the operator&apos;s password for the operators report.</source>
        <translation>Futni fjalëkalimin e operatorit për raportin e operatorëve.</translation>
    </message>
    <message>
        <source>Operators report cancelled: nothing was sent.</source>
        <translation>Raporti i operatorëve u anulua: nuk u dërgua asgjë.</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatorësh</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Raport periodik</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Shuma e futur</translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation>Shuma e tërhequr</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Device Settings</source>
        <translation>Cilësimet e pajisjes</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Pajisja</translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation>Orvik Brio</translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation>Online (Urdhëresa H-18)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Tjetër</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>Porta COM</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Zbulo</translation>
    </message>
    <message>
        <source>Look for the device on every port and rate</source>
        <translation>Kërko pajisjen në çdo portë dhe shpejtësi</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Shpejtësia</translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation>Cilësimet e operatorit</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Ask before a Z report</source>
        <translation>Pyet para raportit Z</translation>
    </message>
    <message>
        <source>Wait for paper [s]</source>
        <translation>Pritje për letër [s]</translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation>Cilësimet e skedarëve</translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation>Emri i skedarit të komandave / Dosja me skedarë komandash</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Zgjidh dosjen</translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation>Zgjidh skedarin</translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation>Opsionet e komandave</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Dosja</translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation>Opsionet e përgjigjes</translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation>Përgjigja</translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation>Krijo skedarin e përgjigjes pasi të kryhet skedari i komandave</translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation>Skedari i përgjigjes</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Cilësime të tjera</translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation>Prit thirrjen e aplikacionit</translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation>Nisje automatike me Windows</translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation>Gabimin e letrës e trajton Tillor</translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation>Hap sirtarin automatikisht </translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation>Porta COM gjithmonë e hapur</translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation>Intervali i kontrollit për skedar [ms]</translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation>Vonesa para përpunimit të skedarit [ms]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation>Pajisje sipas Urdhëresës H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
dhe më të reja...</translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation>Nis pas hyrjes</translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation>Gjuha (zbatohet menjëherë)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Fshi skedarin</translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation>Zhvendos në dosje</translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation>Emër i fiksuar skedari</translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation>Data &amp; ora si emër skedari</translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation>Emër i zgjeruar skedari</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klasike</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Kod gabimi</translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation>Bajtet e gjendjes</translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation>Skedari i përgjigjes</translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation>Dosja e skedarit të përgjigjes</translation>
    </message>
    <message>
        <source>HTTP interface: off (%1)</source>
        <translation>Ndërfaqja HTTP: joaktive (%1)</translation>
    </message>
    <message>
        <source>HTTP interface: off (no address to listen on is set)</source>
        <translation>Ndërfaqja HTTP: joaktive (nuk është caktuar asnjë adresë për të dëgjuar)</translation>
    </message>
    <message>
        <source>HTTP interface: on at http://%1/v1</source>
        <translation>Ndërfaqja HTTP: aktive në http://%1/v1</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation> Veprimi dështoi</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Gabim komunikimi</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Ndërprerë nga përdoruesi</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Gabim analize</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Gabim analize (CS)</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Gabim në të dhëna</translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation> Regjim i pavlefshëm</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Pa departament</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Gabim SHA1</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Nuk përgjigjet</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Gabim I/O i skedarit</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Numri maks. i dërgimeve</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Veprimi i mëparshëm ende po kryhet</translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation> Porta virtuale COM u hoq</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Gabim analize (komandë tjetër në përgjigje)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Gabim analize (sekuencë tjetër në përgjigje)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Gabim analize i bajteve të gjendjes</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Gabim aplikacioni</translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation> Kuponi nuk u hap</translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation> Komandë e pavlefshme</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation>Pajisja e komunikimit nuk u hap: %1 - Gabim %2. (3)</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation>Pajisja e komunikimit nuk u hap: %1 - Gabim %2. (1)</translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation>Nuk funksionon. Hiqeni dhe rifuteni kabllon USB në folenë USB të pajisjes.</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Pajisja e komunikimit nuk u hap: %1 - Gabim %2 (%3).</translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation>Konfigurimi i pajisjes së komunikimit dështoi: %1.</translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation>Veprimi i mëparshëm ende po kryhet.</translation>
    </message>
    <message>
        <source> cannot tell whether it was registered: check the device&apos;s last receipt</source>
        <translation> nuk mund të thuhet nëse u regjistrua: kontrolloni kuponin e fundit të pajisjes</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimizo</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rikthe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation>Porta e pajisjes e hapur</translation>
    </message>
    <message>
        <source>Last error at %1: %2</source>
        <translation>Gabimi i fundit në %1: %2</translation>
    </message>
</context>
</TS>
