<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk_MK">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation>Статус на апаратот</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Статусен бајт 0</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не се користи</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Општа грешка 0,1,2</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Грешка на печатачот</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Без надворешен дисплеј</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Датумот и времето не се поставени</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Неважечка команда</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Синтаксна грешка</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Статусен бајт 3</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Код на грешка или преполнување</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Статусен бајт 1</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Грешка на ножот</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Резервирано</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Нулирана меморија</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Забранета команда</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Преполнување на сумите</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Статусен бајт 4</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Општа грешка 4,5</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ФМ е полна</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ФМ е речиси полна</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Лош запис во ФМ</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Грешка при запис во ФМ</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Статусен бајт 2</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Печатењето е овозможено</translation>
    </message>
    <message>
        <source>Open Non-fiscal Receipt</source>
        <translation>Отворена нефискална сметка</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Хартијата снемува (КЛ)</translation>
    </message>
    <message>
        <source>Open Fiscal Receipt</source>
        <translation>Отворена фискална сметка</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Нема хартија (КЛ)</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Хартијата снемува</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Нема хартија</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Статусен бајт 5</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Сериските броеви се поставени</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Даночните стапки се поставени</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Апаратот е фискализиран</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Преполнување на ФМ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Број SYN</translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Оваа операција ќе доведе до преполнување</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Погрешна даночна група</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Не може да правите повеќе операции во оваа сметка</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Не може да правите повеќе плаќања во оваа сметка</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Обид за регистрирање продажба со нулта сума</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Обид за регистрирање продажба откако е започнато плаќање</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Немате право на избраната операција</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Даночната група е оневозможена</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Бројот на фактурата е без граница</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Погрешен датум/време</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Внесена е повеќе од една децимална точка</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Премногу плус/минус</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Плус/минус на погрешна позиција</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Погрешен знак - на пример, баркод што не содржи само цифри</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Повеќе од дозволените знаци по децималната точка</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Внесени се повеќе од дозволените знаци</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Обид за излез од режимот на продажба при отворена фискална сметка без плаќање</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>Во овој случај сте притиснале погрешно копче</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Вредноста е надвор од дозволениот опсег</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Надоместок или попуст е забранет</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Операцијата &apos;СТОРНО&apos; не е можна</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Обид за сторно на непостоечка операција</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Обид за плаќање пред да се отвори сметка</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Обид за продажба на PLU со количина поголема од залихата</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Погрешна врска меѓу фискалниот апарат и електронската вага</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Празно име</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Фискалната меморија е полна</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Фискалната меморија е речиси полна</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Погрешен баркод (погрешна контролна сума)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Обид за продажба или извештај со нулти баркод</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Обид за програмирање на PLU со баркод за тежина</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Обид за продажба или извештај со непрограмиран баркод</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Обид за програмирање на веќе постоечки баркод</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Вкупно по баркод за тежина</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Исто име</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не е пронајдено</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Погрешна низа за SHA1</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Името на валутата не е програмирано</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Заглавјето не е програмирано</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Даночните стапки не се програмирани</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Нема чип</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD картичката не е празна</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Погрешна SD картичка</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD картичка - датотеката не е пронајдена</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD картичка - датотеката не може да се отвори</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD картичка - не може да се презапише</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD картичка - грешка при запис</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Сертификатот не е внесен</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Нема фискална меморија</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Погрешни податоци во ФМ !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Грешка во запис на ФМ !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Погрешна големина на ФМ !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Големината на ФМ е променета !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Потребни се податоци од серверот</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Примена е команда за крај</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Дневен извештај со ист датум</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Преполнување (минимум)</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Дневниот финансиски извештај е преполнет</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Над 24 часа од првата сметка без издаден дневен Z извештај</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Извештајот по оператори е преполнет</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Извештајот по артикли (PLU) е преполнет</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Преполнување на периодичниот извештај</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Тековниот датум е по сервисниот</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>ЕЖ е преполнет</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Преполнување (максимум)</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Потребен е периодичен Z извештај</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Пред бараната операција мора да се издаде дневен Z извештај</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Пред бараната операција мора да се издаде Z извештај по оператори</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Пред бараната операција мора да се издаде Z извештај по артикли (PLU)</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Пред бараната операција мора да се издаде Z извештај по категории</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>ЕЖ не е празен</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Забрането е да се менува вредноста на ова поле</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM модулот не е активен</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM модулот е различен</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>Нема SAM модул</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Терминал: нема доволно простор</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Терминал: истечено време</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Терминалот е различен</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Терминал: погрешен одговор</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Терминал: SIM картичката е заклучена</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Пред бараната операција мора да се направи рачен пренос на податоците.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Терминал: SIM картичката е различна</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Терминал: грешка во врската со серверот</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Терминал: серверот не дозволува</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Терминал: погрешни податоци од серверот</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP датотеката постои</translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation>Потребен е NEXUS</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Терминалот не е празен</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Терминал: грешка во врската за ID на оператор</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Забранета операција</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Не е внесена вредност</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Погрешни FTP поставки</translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation>GTAPP Get Near</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Погрешна SD картичка</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD картичката е сменета</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Нема SD картичка</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD картичката е полна</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD картичката е празна</translation>
    </message>
</context>
<context>
    <name>HttpInterface</name>
    <message>
        <source>The HTTP interface is not started: Http/Listen &quot;%1&quot; is not an address and port such as 127.0.0.1:4567.</source>
        <translation>HTTP интерфејсот не е стартуван: Http/Listen &quot;%1&quot; не е адреса и порта како 127.0.0.1:4567.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: Http/Listen %1 is not a loopback address and Http/Token is empty. Set a token (tillorctl config set Http/Token ...) or listen on 127.0.0.1.</source>
        <translation>HTTP интерфејсот не е стартуван: Http/Listen %1 не е loopback адреса, а Http/Token е празно. Поставете токен (tillorctl config set Http/Token ...) или слушајте на 127.0.0.1.</translation>
    </message>
    <message>
        <source>The HTTP request store cannot be used (%1): printing requests are refused.</source>
        <translation>Складиштето на HTTP барања не може да се користи (%1): барањата за печатење се одбиваат.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: cannot listen on %1.</source>
        <translation>HTTP интерфејсот не е стартуван: не може да слуша на %1.</translation>
    </message>
    <message>
        <source>The answer of HTTP request %1 could not be recorded: %2</source>
        <translation>Одговорот на HTTP барањето %1 не можеше да се запише: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Извештаи</translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation>Tillor е ПАУЗИРАН додека се менуваат поставките</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помош</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Излез</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англиски</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Бугарски</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албански</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Ерменски</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Босански</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузиски</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонски</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Романски</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Уредот %1 не може да се отвори.</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Број SYN</translation>
    </message>
    <message>
        <source>About </source>
        <translation>За </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Верзија : </translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Компајлирана на : </translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation>Програмата ќе продолжи да работи во системската лента.
За да ја завршите, изберете Излез
во контекстното мени на иконата во системската лента.</translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation>Излез од програмата?</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Изберете папка</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуални датотеки (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Сите датотеки (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Изберете датотека</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Датотеки од тип</translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation>Програмата веќе работи во системската лента.</translation>
    </message>
    <message>
        <source>Systray</source>
        <translation>Системска лента</translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation>Не е пронајдена системска лента.</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Русија</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Грција</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кенија</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Полска</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Унгарија</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Бугарија</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Македонија</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузија</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Романија</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвија</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдавија</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Ерменија</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чешка</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турција</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албанија</translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation>Босна</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Србија</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чиле</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Етиопија</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словачка</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Бангладеш</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зимбабве</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Танзанија</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Црна Гора</translation>
    </message>
    <message>
        <source>Bosnia Sarajevo</source>
        <translation>Босна Сараево</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Еквадор</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словенија</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Панама</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Судан</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Киргистан</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрија</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменистан</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индија</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Узбекистан</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Таџикистан</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Тунис</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Костарика</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италија</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Малта</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Естонија</translation>
    </message>
    <message>
        <source>Ethiopia CKET</source>
        <translation>Етиопија CKET</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Сите</translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation>Последна датотека %1: %2 редови, </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>неуспешно:</translation>
    </message>
    <message>
        <source>The settings file %1 was open to other users; it is now readable by its owner only.</source>
        <translation>Датотеката со поставки %1 беше достапна за други корисници; сега може да ја чита само нејзиниот сопственик.</translation>
    </message>
    <message>
        <source>The settings file %1 is open to other users and cannot be made owner-only.</source>
        <translation>Датотеката со поставки %1 е достапна за други корисници и не може да се ограничи само на сопственикот.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it cannot be opened); what could not be read takes its default.</source>
        <translation>Датотеката со поставки %1 не може да се прочита (не може да се отвори); за она што не е прочитано се користи стандардната вредност.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it is not a valid settings file); what could not be read takes its default.</source>
        <translation>Датотеката со поставки %1 не може да се прочита (не е валидна датотека со поставки); за она што не е прочитано се користи стандардната вредност.</translation>
    </message>
    <message>
        <source>The operator password is kept in the desktop&apos;s secret store, which does not answer here; the factory password is used.</source>
        <translation>Лозинката на операторот се чува во безбедното складиште на работната околина, кое овде не одговара; се користи фабричката лозинка.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Барај</translation>
    </message>
    <message>
        <source>Looking for the device on %1 ...</source>
        <translation>Се бара апаратот на %1 ...</translation>
    </message>
    <message>
        <source>Found %1 at %2 baud: %3</source>
        <translation>Апаратот е пронајден на %1 при %2 бод: %3</translation>
    </message>
    <message>
        <source>The HTTP token is kept in the desktop&apos;s secret store, which does not answer here; the HTTP interface has no token.</source>
        <translation>HTTP клучот се чува во безбедното складиште на работната околина, кое овде не одговара; HTTP интерфејсот е без клуч.</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>&amp;Стартувај ја услугата</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device: no sale can be registered until it is voided. Void it with &quot;Void receipt&quot; when a report of this window asks, or with &quot;%1&quot;.</source>
        <translation>На уредот има отворена фискална сметка: не може да се регистрира продажба додека не се поништи. Поништете ја со „Поништи сметка“ кога извештај од овој прозорец ќе праша, или со &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Out of paper: load paper to continue</source>
        <translation>Нема хартија: ставете хартија за да продолжи</translation>
    </message>
    <message>
        <source>Tillor finishes %1, then it pauses</source>
        <translation>Tillor го завршува %1, потоа паузира</translation>
    </message>
    <message>
        <source>Tillor is printing %1</source>
        <translation>Tillor печати %1</translation>
    </message>
    <message>
        <source>Tillor is running</source>
        <translation>Tillor работи</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and its power.</source>
        <translation>Апаратот не одговара: проверете го кабелот и напојувањето.</translation>
    </message>
    <message>
        <source>&amp;Pause service</source>
        <translation>&amp;Паузирај ја услугата</translation>
    </message>
    <message>
        <source>The service starts when this operation ends.</source>
        <translation>Услугата ќе стартува кога ќе заврши оваа операција.</translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start service.</source>
        <translation>Tillor е паузиран: командните датотеки чекаат додека повторно не работи.
За да продолжите, изберете Врати во контекстното мени на иконата во системската лента
и притиснете Стартувај ја услугата.</translation>
    </message>
    <message>
        <source>No port to try: connect the device and check its cable.</source>
        <translation>Нема порта за проба: поврзете го апаратот и проверете го кабелот.</translation>
    </message>
    <message>
        <source>No device answered on the ports tried: %1.</source>
        <translation>Ниеден апарат не одговори на испробаните порти: %1.</translation>
    </message>
    <message>
        <source>Waiting until Tillor has finished %1...</source>
        <translation>Се чека Tillor да го заврши %1...</translation>
    </message>
</context>
<context>
    <name>OpenFiscDialog</name>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Void receipt</source>
        <translation>Поништи сметка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ГРЕШКА</translation>
    </message>
    <message>
        <source>The previous fiscal receipt is not closed.</source>
        <translation>Претходната фискална сметка не е затворена.</translation>
    </message>
</context>
<context>
    <name>OperatorAdvice</name>
    <message>
        <source>Out of paper: load paper, then try again.</source>
        <translation>Нема хартија: ставете хартија, па обидете се повторно.</translation>
    </message>
    <message>
        <source>Wrong password: check the operator&apos;s password.</source>
        <translation>Погрешна лозинка: проверете ја лозинката на операторот.</translation>
    </message>
    <message>
        <source>The device refused the date or the range: check the values entered.</source>
        <translation>Апаратот го одби датумот или опсегот: проверете ги внесените вредности.</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and that it is switched on.</source>
        <translation>Апаратот не одговара: проверете го кабелот и дали е вклучен.</translation>
    </message>
    <message>
        <source>The printer reports a fault: check that its cover is closed.</source>
        <translation>Печатачот пријавува дефект: проверете дали капакот е затворен.</translation>
    </message>
    <message>
        <source>A receipt is open on the device: finish or void it, then try again.</source>
        <translation>На апаратот има отворена сметка: завршете ја или поништете ја, па обидете се повторно.</translation>
    </message>
    <message>
        <source>The device&apos;s port cannot be opened: check the cable, the power and the port in the settings.</source>
        <translation>Портата на апаратот не може да се отвори: проверете го кабелот, напојувањето и портата во поставките.</translation>
    </message>
    <message>
        <source>The device was unplugged: plug it in again.</source>
        <translation>Апаратот е исклучен: поврзете го повторно.</translation>
    </message>
    <message>
        <source>The device is still busy: wait until it has finished, then try again.</source>
        <translation>Апаратот сè уште е зафатен: почекајте да заврши, па обидете се повторно.</translation>
    </message>
    <message>
        <source>The device is not one Tillor knows: check the device type in the settings.</source>
        <translation>Апаратот не е од познатите за Tillor: проверете го типот на апаратот во поставките.</translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation>Грешка: НЕМА ХАРТИЈА</translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation>Сметката не може да се отвори</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation>На апаратот има отворена фискална сметка</translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation>апаратот регистрираше продажба двапати (неговата сума %1, испратените продажби %2)</translation>
    </message>
    <message>
        <source>the device registered a sale twice (it counts %1 sales, the sales sent %2)</source>
        <translation>апаратот регистрираше продажба двапати (брои %1 продажби, испратените продажби %2)</translation>
    </message>
    <message>
        <source>the device registered a payment twice (its total %1, the sales sent %2)</source>
        <translation>апаратот регистрираше плаќање двапати (неговата сума %1, испратените продажби %2)</translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation>Грешка: командната датотека %1 е поголема од %2 бајти (Files/ExecFileMaxSize). Одговорено е со неуспех и не е извршена.</translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation>Сметката е поништена</translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation>Сметката не е поништена</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Грешка: Не може да се создаде папката Temp за датотеката со одговор. Ве молиме, проверете ја патеката.</translation>
    </message>
    <message>
        <source>Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Не може да се создаде папката Temp за датотеката со одговор. Ве молиме, проверете ја патеката.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create answer file. Please check path.</source>
        <translation>Грешка: Не може да се создаде датотеката со одговор. Ве молиме, проверете ја патеката.</translation>
    </message>
    <message>
        <source>Can&apos;t create answer file. Please check path.</source>
        <translation>Не може да се создаде датотеката со одговор. Ве молиме, проверете ја патеката.</translation>
    </message>
    <message>
        <source>No command file is looked for: the setting Files/ExecFileName is empty.</source>
        <translation>Не се бара командна датотека: поставката Files/ExecFileName е празна.</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be used: %2</source>
        <translation>Дневникот на извршувања %1 не може да се користи: %2</translation>
    </message>
    <message>
        <source>it is read-only, so it could not be removed</source>
        <translation>тој е само за читање, па не можеше да се отстрани</translation>
    </message>
    <message>
        <source>neither it nor its folder %1 lets this user delete it, so it could not be removed</source>
        <translation>ниту тој ниту неговата папка %1 не му дозволуваат на овој корисник да го избрише, па не можеше да се отстрани</translation>
    </message>
    <message>
        <source>Command file %1 in %2 is not run: its name is not valid in the system&apos;s encoding.</source>
        <translation>Командната датотека %1 во %2 не се извршува: нејзиното име не е валидно во кодирањето на системот.</translation>
    </message>
    <message>
        <source>Command file %1 is not run: %2.</source>
        <translation>Командната датотека %1 не се извршува: %2.</translation>
    </message>
    <message>
        <source>Command file %1 was run and answered but could not be removed; it is not run again.</source>
        <translation>Командната датотека %1 беше извршена и доби одговор, но не можеше да се отстрани; не се извршува повторно.</translation>
    </message>
    <message>
        <source>Command file %1 was answered but could not be removed; it is left alone.</source>
        <translation>Командната датотека %1 доби одговор, но не можеше да се отстрани; се остава недопрена.</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>тој не може да се испита</translation>
    </message>
    <message>
        <source>its folder %1 is not writable, so it could not be removed</source>
        <translation>неговата папка %1 не дозволува запишување, па не можеше да се отстрани</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder with the sticky bit, so it could not be removed</source>
        <translation>му припаѓа на друг корисник во папка со sticky бит, па не можеше да се отстрани</translation>
    </message>
    <message>
        <source>the move folder %1 does not exist</source>
        <translation>папката за преместување %1 не постои</translation>
    </message>
    <message>
        <source>the move folder %1 is not writable</source>
        <translation>папката за преместување %1 не дозволува запишување</translation>
    </message>
    <message>
        <source>its answer file %1 is not writable</source>
        <translation>неговата датотека со одговор %1 не дозволува запишување</translation>
    </message>
    <message>
        <source>its answer folder %1 is not writable</source>
        <translation>неговата папка за одговори %1 не дозволува запишување</translation>
    </message>
    <message>
        <source>its answer folder %1 cannot be created</source>
        <translation>неговата папка за одговори %1 не може да се создаде</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Уредот %1 не може да се отвори.</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device and no sale can be registered until it is closed. Void it with &quot;%1&quot; (or start the service with --void-open-receipt).</source>
        <translation>На апаратот има отворена фискална сметка и ниедна продажба не може да се регистрира додека не се затвори. Поништете ја со &quot;%1&quot; (или стартувајте ја услугата со --void-open-receipt).</translation>
    </message>
    <message>
        <source>Voided the receipt that the interrupted run of %1 left open (result %2)</source>
        <translation>Поништена е сметката што прекинатото извршување на %1 ја остави отворена (резултат %2)</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had its receipt registered: its answer %2 was completed from the run journal and nothing was sent again</source>
        <translation>Прекинатото извршување на %1 имаше регистрирана сметка: неговиот одговор %2 беше дополнет од дневникот на извршувања и ништо не беше испратено повторно</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had no receipt registered: the file runs again from the start</source>
        <translation>Прекинатото извршување на %1 немаше регистрирана сметка: датотеката се извршува повторно од почеток</translation>
    </message>
    <message>
        <source>the copy to %1 failed: %2</source>
        <translation>копирањето во %1 не успеа: %2</translation>
    </message>
    <message>
        <source>malformed header: SEQ must be a number from 0 to 199</source>
        <translation>погрешно заглавје: SEQ мора да биде број од 0 до 199</translation>
    </message>
    <message>
        <source>the device did not close it (%1)</source>
        <translation>уредот не ја затвори (%1)</translation>
    </message>
    <message>
        <source>the command file cannot be read: %1</source>
        <translation>командната датотека не може да се прочита: %1</translation>
    </message>
    <message>
        <source>Command file not moved (%1): it stays in place and is not run again</source>
        <translation>Командната датотека не е преместена (%1): останува на место и не се извршува повторно</translation>
    </message>
    <message>
        <source>The answer file %1 lacks %2 line(s) that could not be written (%3); the run was stopped before its next command and the command file %4 is kept. Lines missing: %5</source>
        <translation>Во датотеката со одговори %1 недостасуваат %2 ред(ови) што не можеа да се запишат (%3); извршувањето беше запрено пред следната команда и командната датотека %4 е задржана. Редови што недостасуваат: %5</translation>
    </message>
    <message>
        <source>the file holds no command line (CMD,SEQ,______,_,__;DATA with a known command)</source>
        <translation>датотеката не содржи команден ред (CMD,SEQ,______,_,__;DATA со позната команда)</translation>
    </message>
    <message>
        <source>malformed header: write it as CMD,SEQ,______,_,__;</source>
        <translation>погрешно заглавје: напишете го како CMD,SEQ,______,_,__;</translation>
    </message>
    <message>
        <source>The device does not tell its last receipt number (command 119 answered result %1, data &quot;%2&quot;): receipts are printed without it, but after a crash or a pulled cable a receipt that is no longer open cannot be told registered or not; its answer then says so, and the device&apos;s last receipt must be checked by hand</source>
        <translation>Уредот не го кажува бројот на својата последна сметка (командата 119 одговори со резултат %1, податоци &quot;%2&quot;): сметките се печатат и без него, но по пад или извлечен кабел за сметка што веќе не е отворена не може да се каже дали е регистрирана; нејзиниот одговор тогаш го кажува тоа, а последната сметка на уредот мора да се провери рачно</translation>
    </message>
    <message>
        <source>The interrupted run of %1 left no open receipt, and the device cannot tell whether its receipt was registered: its answer %2 says so and nothing was sent again; check the device&apos;s last receipt</source>
        <translation>Прекинатото извршување на %1 не остави отворена сметка, а уредот не може да каже дали неговата сметка е регистрирана: одговорот %2 го кажува тоа и ништо не е испратено повторно; проверете ја последната сметка на уредот</translation>
    </message>
    <message>
        <source>The device was removed during a receipt of %1: the file stays and is finished from the run journal when the device is back</source>
        <translation>Уредот беше отстранет за време на сметка од %1: датотеката останува и се довршува од дневникот на извршувања кога уредот ќе се врати</translation>
    </message>
    <message>
        <source>Out of paper: load paper into the device; Tillor waits up to %1 s for it</source>
        <translation>Нема хартија: ставете хартија во уредот; Tillor чека до %1 s за неа</translation>
    </message>
    <message>
        <source>Paper was loaded after %1 s; the device went on</source>
        <translation>Хартијата беше ставена по %1 s; уредот продолжи</translation>
    </message>
    <message>
        <source>No paper was loaded within %1 s: the command was given up</source>
        <translation>Не беше ставена хартија во рок од %1 s: командата е напуштена</translation>
    </message>
    <message>
        <source>Without paper the receipt of %1 could not be voided: the file stays and is finished from the run journal when paper is loaded</source>
        <translation>Без хартија сметката од %1 не можеше да се поништи: датотеката останува и се довршува од дневникот на извршувања кога ќе се стави хартија</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Внесете лозинка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Information</source>
        <translation>Информации</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериски број</translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation>Број на ФМ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДВ број</translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation>Регистарски број</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитај</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Постави датум и време</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Извештаи</translation>
    </message>
    <message>
        <source>Print daily Z report</source>
        <translation>Печати дневен Z извештај</translation>
    </message>
    <message>
        <source>Print daily X report</source>
        <translation>Печати дневен X извештај</translation>
    </message>
    <message>
        <source>Print PLU report</source>
        <translation>Печати PLU извештај</translation>
    </message>
    <message>
        <source>Print operators report</source>
        <translation>Печати извештај по оператори</translation>
    </message>
    <message>
        <source>Print periodical report</source>
        <translation>Печати периодичен извештај</translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation>Извештај од ФМ по датум</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>Од датум</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>До датум</translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation>Скратен извештај</translation>
    </message>
    <message>
        <source>Print FM report</source>
        <translation>Печати извештај од ФМ</translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation>Извештај од ФМ по број</translation>
    </message>
    <message>
        <source>From number</source>
        <translation>Од број</translation>
    </message>
    <message>
        <source>To number</source>
        <translation>До број</translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation>Службено внесена/изнесена сума</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Внесена</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Изнесена</translation>
    </message>
    <message>
        <source>Register amount</source>
        <translation>Регистрирај ја сумата</translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation>Сума во каса</translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation>Внесена сума</translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation>Изнесена сума</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Крајниот датум е пред почетниот.</translation>
    </message>
    <message>
        <source>The end date is before the start date: correct the range.</source>
        <translation>Крајниот датум е пред почетниот: поправете го опсегот.</translation>
    </message>
    <message>
        <source>Enter the first and the last number of the range.</source>
        <translation>Внесете го првиот и последниот број од опсегот.</translation>
    </message>
    <message>
        <source>The last number is below the first: correct the range.</source>
        <translation>Последниот број е помал од првиот: поправете го опсегот.</translation>
    </message>
    <message>
        <source>Enter an amount, such as 12.50.</source>
        <translation>Внесете сума, на пример 12.50.</translation>
    </message>
    <message>
        <source>A receipt is still open on the device: nothing was printed. Void or close it, then try again.</source>
        <translation>На апаратот сè уште има отворена сметка: ништо не е испечатено. Поништете ја или затворете ја, па обидете се повторно.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation>Апаратот не одговара.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Out of paper: the device did not finish while Tillor waited. Load paper and look at the printout before you repeat the operation.</source>
        <translation>Нема хартија: апаратот не заврши додека Tillor чекаше. Ставете хартија и проверете го отпечатокот пред да ја повторите операцијата.</translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation>Непознат фискален апарат.</translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation>Читање податоци..</translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation>Дневен Z извештај</translation>
    </message>
    <message>
        <source>Print the daily Z report now? It closes the day and cannot be taken back.</source>
        <translation>Да се испечати ли дневниот Z извештај сега? Го затвора денот и не може да се поништи.</translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation>Дневен X извештај</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>PLU извештај</translation>
    </message>
    <message>
        <source>Enter the operator&apos;s password for the operators report.</source>
        <translation>Внесете ја лозинката на операторот за извештајот по оператори.</translation>
    </message>
    <message>
        <source>Operators report cancelled: nothing was sent.</source>
        <translation>Извештајот по оператори е откажан: ништо не е испратено.</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Извештај по оператори</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Периодичен извештај</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Службено внесена сума</translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation>Службено изнесена сума</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Device Settings</source>
        <translation>Поставки на апаратот</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Апарат</translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation>Orvik Brio</translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation>Онлајн (Наредба H-18)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Друг</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM порта</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Барај</translation>
    </message>
    <message>
        <source>Look for the device on every port and rate</source>
        <translation>Барај го апаратот на секоја порта и брзина</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Брзина (бод)</translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation>Поставки на операторот</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Ask before a Z report</source>
        <translation>Прашај пред Z извештај</translation>
    </message>
    <message>
        <source>Wait for paper [s]</source>
        <translation>Чекање хартија [s]</translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation>Поставки на датотеките</translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation>Командна датотека / папка со командни датотеки</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Избор на папка</translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation>Избор на датотека</translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation>Опции на командната датотека</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation>Опции на одговорот</translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation>Вид на одговорот</translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation>Одговорот се создава по крајот на командната датотека</translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation>Датотека со одговор</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Други поставки</translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation>Чекај повик од програмата</translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation>Автостарт со Windows</translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation>Tillor обработува грешка за хартија</translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation>Автоматски отвори фиока </translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation>COM портата е секогаш отворена</translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation>Интервал за командна датотека [ms]</translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation>Доцнење пред обработка на датотеката [ms]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Јазик</translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation>Апарати според Наредба H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
и поновите...</translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation>Старт при најава</translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation>Јазик (се применува веднаш)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Избриши датотека</translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation>Премести во папка</translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation>Фиксно име на датотека</translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation>Датум &amp; време како име на датотека</translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation>Проширено име на датотека</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Класичен</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Код на грешка</translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation>Статусни бајтови</translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation>Датотека со одговор</translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation>Папка за одговори</translation>
    </message>
    <message>
        <source>HTTP interface: off (%1)</source>
        <translation>HTTP интерфејс: исклучен (%1)</translation>
    </message>
    <message>
        <source>HTTP interface: off (no address to listen on is set)</source>
        <translation>HTTP интерфејс: исклучен (не е зададена адреса за слушање)</translation>
    </message>
    <message>
        <source>HTTP interface: on at http://%1/v1</source>
        <translation>HTTP интерфејс: вклучен на http://%1/v1</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation> Неуспешна операција</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Грешка во комуникацијата</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прекинато од корисникот</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Грешка при анализа</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Грешка при анализа (контролна сума)</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Грешка при внес</translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation> Неважечки режим</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Нема таков оддел</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Грешка SHA1</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Не одговара</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Грешка при читање/запис на датотека</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Максимален број праќања</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Претходната операција сè уште се извршува</translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation> Виртуелната COM порта е отстранета</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Грешка при анализа (друга команда во одговорот)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Грешка при анализа (друг реден број во одговорот)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Грешка при анализа на статусните бајтови</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Грешка во програмата</translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation> Сметката не може да се отвори</translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation> Неважечка команда</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation>Комуникацискиот уред не може да се отвори: %1 - Грешка %2. (3)</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation>Комуникацискиот уред не може да се отвори: %1 - Грешка %2. (1)</translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation>Не функционира. Извадете го и повторно вклучете го USB-кабелот во USB-приклучокот на апаратот.</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Комуникацискиот уред не може да се отвори: %1 - Грешка %2 (%3).</translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation>Комуникацискиот уред не може да се конфигурира: %1.</translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation>Претходната операција сè уште се извршува.</translation>
    </message>
    <message>
        <source> cannot tell whether it was registered: check the device&apos;s last receipt</source>
        <translation> не може да се каже дали е регистрирана: проверете ја последната сметка на уредот</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Минимизирај</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Врати</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Излез</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation>Портата на апаратот е отворена</translation>
    </message>
    <message>
        <source>Last error at %1: %2</source>
        <translation>Последна грешка во %1: %2</translation>
    </message>
</context>
</TS>
