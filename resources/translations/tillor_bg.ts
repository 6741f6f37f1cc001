<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation>Състояние на устройството</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Статус байт 0</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не се използва</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Обща грешка 0,1,2</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Грешка в принтера</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Без външен дисплей</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Датата и часът не са зададени</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Невалидна команда</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Синтактична грешка</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Статус байт 3</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Код на грешка или препълване</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Статус байт 1</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Грешна парола</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Грешка в ножа</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Резервиран</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Нулирана памет</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Забранена команда</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Препълване на сумите</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Статус байт 4</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Обща грешка 4,5</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ФП е пълна</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ФП е почти пълна</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Грешен запис във ФП</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Грешка при запис във ФП</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Статус байт 2</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Печатът е разрешен</translation>
    </message>
    <message>
        <source>Open Non-fiscal Receipt</source>
        <translation>Отворен нефискален бон</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Хартията свършва (КЛ)</translation>
    </message>
    <message>
        <source>Open Fiscal Receipt</source>
        <translation>Отворен фискален бон</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Няма хартия (КЛ)</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Хартията свършва</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Няма хартия</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Статус байт 5</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Серийните номера са зададени</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Данъчните ставки са зададени</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Устройството е фискализирано</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Препълване на ФП</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Брой SYN</translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Тази операция ще доведе до препълване</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Грешна данъчна група</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Не можете да правите повече операции в този бон</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Не можете да правите повече плащания в този бон</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Опит за регистриране на продажба с нулева сума</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Опит за регистриране на продажба след започнато плащане</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Нямате права за избраната операция</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Данъчната група е забранена</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Номерът на фактурата е без граница</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Грешна дата/час</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Въведена е повече от една десетична точка</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Твърде много плюс/минус</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Плюс/минус на грешна позиция</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Грешен символ - например баркод, който съдържа не само цифри</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Повече от допустимите знаци след десетичната точка</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Въведени са повече от допустимите знаци</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Опит за изход от режим продажби при отворен фискален бон без плащане</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>В този случай сте натиснали грешен клавиш</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Стойността е извън допустимия диапазон</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Надбавка или отстъпка е забранена</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Операцията &apos;СТОРНО&apos; е невъзможна</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Опит за сторно на несъществуваща операция</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Опит за плащане преди отваряне на бон</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Опит за продажба на PLU с количество, по-голямо от наличното</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Грешна връзка между касовия апарат и електронната везна</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Празно име</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Фискалната памет е пълна</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Фискалната памет е почти пълна</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Грешен баркод (грешна контролна сума)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Опит за продажба или отчет с нулев баркод</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Опит за програмиране на PLU с тегловен баркод</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Опит за продажба или отчет с непрограмиран баркод</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Опит за програмиране на вече съществуващ баркод</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Сума по тегловен баркод</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Същото име</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не е намерено</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Грешен низ за SHA1</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Името на валутата не е програмирано</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Клишето не е програмирано</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Данъчните ставки не са програмирани</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Липсва чип</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD картата не е празна</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Грешна SD карта</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD карта - файлът не е намерен</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD карта - файлът не може да се отвори</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD карта - не може да се презапише</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD карта - грешка при запис</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Грешна парола</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Сертификатът не е въведен</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Липсва фискална памет</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Грешни данни във ФП !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Грешка в запис на ФП !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Грешен размер на ФП !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Размерът на ФП е променен !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Нужна е информация от сървъра</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Получена е команда за край</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Дневен отчет със същата дата</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Препълване (минимум)</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Дневният финансов отчет е препълнен</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Над 24 часа от първия бон без издаден дневен Z отчет</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Отчетът по оператори е препълнен</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Отчетът по артикули (PLU) е препълнен</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Препълване на периодичния отчет</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Текущата дата е след сервизната</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>КЛЕН е препълнена</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Препълване (максимум)</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Нужен е периодичен Z отчет</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Преди исканата операция трябва да се издаде дневен Z отчет</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Преди исканата операция трябва да се издаде Z отчет по оператори</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Преди исканата операция трябва да се издаде Z отчет по артикули (PLU)</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Преди исканата операция трябва да се издаде Z отчет по категории</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>КЛЕН не е празна</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Забранено е да се променя стойността на това поле</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM модулът не е активен</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM модулът е различен</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>Липсва SAM модул</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Терминал: няма достатъчно място</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Терминал: изтекло време</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Терминалът е различен</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Терминал: грешен отговор</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Терминал: SIM картата е заключена</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Преди исканата операция трябва да се направи ръчно предаване на данните.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Терминал: SIM картата е различна</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Терминал: грешка във връзката със сървъра</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Терминал: сървърът не разрешава</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Терминал: грешни данни от сървъра</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP файлът съществува</translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation>Нужен е NEXUS</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Терминалът не е празен</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Терминал: грешка при връзка за ID на оператор</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Забранена операция</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Не е въведена стойност</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Грешни FTP настройки</translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation>GTAPP Get Near</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Грешна SD карта</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD картата е сменена</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Липсва SD карта</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD картата е пълна</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD картата е празна</translation>
    </message>
</context>
<context>
    <name>HttpInterface</name>
    <message>
        <source>The HTTP interface is not started: Http/Listen &quot;%1&quot; is not an address and port such as 127.0.0.1:4567.</source>
        <translation>HTTP интерфейсът не е стартиран: Http/Listen &quot;%1&quot; не е адрес и порт като 127.0.0.1:4567.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: Http/Listen %1 is not a loopback address and Http/Token is empty. Set a token (tillorctl config set Http/Token ...) or listen on 127.0.0.1.</source>
        <translation>HTTP интерфейсът не е стартиран: Http/Listen %1 не е локален (loopback) адрес, а Http/Token е празно. Задайте токен (tillorctl config set Http/Token ...) или слушайте на 127.0.0.1.</translation>
    </message>
    <message>
        <source>The HTTP request store cannot be used (%1): printing requests are refused.</source>
        <translation>Хранилището на HTTP заявките не може да се използва (%1): заявките за печат се отказват.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: cannot listen on %1.</source>
        <translation>HTTP интерфейсът не е стартиран: не може да слуша на %1.</translation>
    </message>
    <message>
        <source>The answer of HTTP request %1 could not be recorded: %2</source>
        <translation>Отговорът на HTTP заявка %1 не може да бъде записан: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation>Tillor е НА ПАУЗА, докато се променят настройките</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английски</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Български</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албански</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Арменски</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Босненски</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузински</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонски</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румънски</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Устройството %1 не може да бъде отворено.</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>Брой SYN</translation>
    </message>
    <message>
        <source>About </source>
        <translation>За </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Версия : </translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Компилирана на : </translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation>Програмата ще продължи да работи в системната област.
За да я затворите, изберете Изход
в контекстното меню на иконата в системната област.</translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation>Изход от програмата?</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Изберете папка</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Всички файлове (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Изберете файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Файлове от тип</translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation>Програмата вече работи в системната област.</translation>
    </message>
    <message>
        <source>Systray</source>
        <translation>Системна област</translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation>Не е открита системна област.</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Русия</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Гърция</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украйна</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кения</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Полша</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Унгария</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>България</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Македония</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румъния</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдова</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Армения</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чехия</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албания</translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation>Босна</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Сърбия</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Етиопия</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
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
        <translation>Танзания</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Черна гора</translation>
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
        <translation>Словения</translation>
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
        <translation>Киргизстан</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменистан</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Узбекистан</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Таджикистан</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Тунис</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Коста Рика</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аржентина</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Малта</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Естония</translation>
    </message>
    <message>
        <source>Ethiopia CKET</source>
        <translation>Етиопия CKET</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation>Последен файл %1: %2 реда, </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>неуспех:</translation>
    </message>
    <message>
        <source>The settings file %1 was open to other users; it is now readable by its owner only.</source>
        <translation>Файлът с настройки %1 беше достъпен за други потребители; сега може да се чете само от собственика си.</translation>
    </message>
    <message>
        <source>The settings file %1 is open to other users and cannot be made owner-only.</source>
        <translation>Файлът с настройки %1 е достъпен за други потребители и не може да бъде ограничен само до собственика си.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it cannot be opened); what could not be read takes its default.</source>
        <translation>Файлът с настройки %1 не може да бъде прочетен (не може да бъде отворен); за непрочетеното се използват стойностите по подразбиране.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it is not a valid settings file); what could not be read takes its default.</source>
        <translation>Файлът с настройки %1 не може да бъде прочетен (не е валиден файл с настройки); за непрочетеното се използват стойностите по подразбиране.</translation>
    </message>
    <message>
        <source>The operator password is kept in the desktop&apos;s secret store, which does not answer here; the factory password is used.</source>
        <translation>Паролата на оператора се пази в защитеното хранилище на работната среда, което тук не отговаря; използва се фабричната парола.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Looking for the device on %1 ...</source>
        <translation>Търсене на устройството на %1 ...</translation>
    </message>
    <message>
        <source>Found %1 at %2 baud: %3</source>
        <translation>Устройството е намерено на %1 при %2 бод: %3</translation>
    </message>
    <message>
        <source>The HTTP token is kept in the desktop&apos;s secret store, which does not answer here; the HTTP interface has no token.</source>
        <translation>HTTP ключът се пази в защитеното хранилище на работната среда, което тук не отговаря; HTTP интерфейсът е без ключ.</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>&amp;Стартиране на услугата</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device: no sale can be registered until it is voided. Void it with &quot;Void receipt&quot; when a report of this window asks, or with &quot;%1&quot;.</source>
        <translation>На устройството има отворен фискален бон: не може да се регистрира продажба, докато не бъде анулиран. Анулирайте го с „Анулирай бона“, когато отчет от този прозорец попита, или с &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Out of paper: load paper to continue</source>
        <translation>Няма хартия: заредете хартия, за да продължи</translation>
    </message>
    <message>
        <source>Tillor finishes %1, then it pauses</source>
        <translation>Tillor довършва %1 и след това спира на пауза</translation>
    </message>
    <message>
        <source>Tillor is printing %1</source>
        <translation>Tillor печата %1</translation>
    </message>
    <message>
        <source>Tillor is running</source>
        <translation>Tillor работи</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and its power.</source>
        <translation>Устройството не отговаря: проверете кабела и захранването му.</translation>
    </message>
    <message>
        <source>&amp;Pause service</source>
        <translation>&amp;Пауза на услугата</translation>
    </message>
    <message>
        <source>The service starts when this operation ends.</source>
        <translation>Услугата ще стартира, когато тази операция приключи.</translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start service.</source>
        <translation>Tillor е на пауза: командните файлове чакат, докато отново работи.
За да продължите, изберете Възстановяване в контекстното меню на иконата в системната област
и натиснете Стартиране на услугата.</translation>
    </message>
    <message>
        <source>No port to try: connect the device and check its cable.</source>
        <translation>Няма порт за проверка: свържете устройството и проверете кабела му.</translation>
    </message>
    <message>
        <source>No device answered on the ports tried: %1.</source>
        <translation>Нито едно устройство не отговори на проверените портове: %1.</translation>
    </message>
    <message>
        <source>Waiting until Tillor has finished %1...</source>
        <translation>Изчакване Tillor да завърши %1...</translation>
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
        <translation>Анулирай бона</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ГРЕШКА</translation>
    </message>
    <message>
        <source>The previous fiscal receipt is not closed.</source>
        <translation>Предишният фискален бон не е затворен.</translation>
    </message>
</context>
<context>
    <name>OperatorAdvice</name>
    <message>
        <source>Out of paper: load paper, then try again.</source>
        <translation>Няма хартия: заредете хартия и опитайте отново.</translation>
    </message>
    <message>
        <source>Wrong password: check the operator&apos;s password.</source>
        <translation>Грешна парола: проверете паролата на оператора.</translation>
    </message>
    <message>
        <source>The device refused the date or the range: check the values entered.</source>
        <translation>Устройството отказа датата или периода: проверете въведените стойности.</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and that it is switched on.</source>
        <translation>Устройството не отговаря: проверете кабела и дали е включено.</translation>
    </message>
    <message>
        <source>The printer reports a fault: check that its cover is closed.</source>
        <translation>Принтерът съобщава за повреда: проверете дали капакът му е затворен.</translation>
    </message>
    <message>
        <source>A receipt is open on the device: finish or void it, then try again.</source>
        <translation>На устройството има отворен бон: завършете го или го анулирайте и опитайте отново.</translation>
    </message>
    <message>
        <source>The device&apos;s port cannot be opened: check the cable, the power and the port in the settings.</source>
        <translation>Портът на устройството не може да се отвори: проверете кабела, захранването и порта в настройките.</translation>
    </message>
    <message>
        <source>The device was unplugged: plug it in again.</source>
        <translation>Устройството е изключено от порта: свържете го отново.</translation>
    </message>
    <message>
        <source>The device is still busy: wait until it has finished, then try again.</source>
        <translation>Устройството все още е заето: изчакайте да приключи и опитайте отново.</translation>
    </message>
    <message>
        <source>The device is not one Tillor knows: check the device type in the settings.</source>
        <translation>Устройството не е от познатите на Tillor: проверете вида на устройството в настройките.</translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation>Грешка: НЯМА ХАРТИЯ</translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation>Бонът не може да бъде отворен</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Грешна парола</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation>В устройството има отворен фискален бон</translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation>устройството регистрира продажба два пъти (сумата му %1, изпратените продажби %2)</translation>
    </message>
    <message>
        <source>the device registered a sale twice (it counts %1 sales, the sales sent %2)</source>
        <translation>устройството регистрира продажба два пъти (то брои %1 продажби, изпратените продажби %2)</translation>
    </message>
    <message>
        <source>the device registered a payment twice (its total %1, the sales sent %2)</source>
        <translation>устройството регистрира плащане два пъти (сумата му %1, изпратените продажби %2)</translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation>Грешка: командният файл %1 е по-голям от %2 байта (Files/ExecFileMaxSize). Отговорено е с неуспех и файлът не е изпълнен.</translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation>Бонът е анулиран</translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation>Бонът не е анулиран</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Грешка: Не може да бъде създадена папката Temp за файла с отговор. Моля, проверете пътя.</translation>
    </message>
    <message>
        <source>Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>Не може да бъде създадена папката Temp за файла с отговор. Моля, проверете пътя.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create answer file. Please check path.</source>
        <translation>Грешка: Файлът с отговор не може да бъде създаден. Моля, проверете пътя.</translation>
    </message>
    <message>
        <source>Can&apos;t create answer file. Please check path.</source>
        <translation>Файлът с отговор не може да бъде създаден. Моля, проверете пътя.</translation>
    </message>
    <message>
        <source>No command file is looked for: the setting Files/ExecFileName is empty.</source>
        <translation>Не се търси команден файл: настройката Files/ExecFileName е празна.</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be used: %2</source>
        <translation>Дневникът на изпълненията %1 не може да бъде използван: %2</translation>
    </message>
    <message>
        <source>it is read-only, so it could not be removed</source>
        <translation>файлът е само за четене, затова не може да бъде премахнат</translation>
    </message>
    <message>
        <source>neither it nor its folder %1 lets this user delete it, so it could not be removed</source>
        <translation>нито той, нито папката му %1 позволяват на този потребител да го изтрие, затова не може да бъде премахнат</translation>
    </message>
    <message>
        <source>Command file %1 in %2 is not run: its name is not valid in the system&apos;s encoding.</source>
        <translation>Командният файл %1 в %2 не се изпълнява: името му не е валидно в кодировката на системата.</translation>
    </message>
    <message>
        <source>Command file %1 is not run: %2.</source>
        <translation>Командният файл %1 не се изпълнява: %2.</translation>
    </message>
    <message>
        <source>Command file %1 was run and answered but could not be removed; it is not run again.</source>
        <translation>Командният файл %1 беше изпълнен и получи отговор, но не може да бъде премахнат; не се изпълнява отново.</translation>
    </message>
    <message>
        <source>Command file %1 was answered but could not be removed; it is left alone.</source>
        <translation>Командният файл %1 получи отговор, но не може да бъде премахнат; оставя се непокътнат.</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>той не може да бъде проверен</translation>
    </message>
    <message>
        <source>its folder %1 is not writable, so it could not be removed</source>
        <translation>папката му %1 не позволява запис, затова не може да бъде премахнат</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder with the sticky bit, so it could not be removed</source>
        <translation>той принадлежи на друг потребител в папка със sticky бит, затова не може да бъде премахнат</translation>
    </message>
    <message>
        <source>the move folder %1 does not exist</source>
        <translation>папката за преместване %1 не съществува</translation>
    </message>
    <message>
        <source>the move folder %1 is not writable</source>
        <translation>папката за преместване %1 не позволява запис</translation>
    </message>
    <message>
        <source>its answer file %1 is not writable</source>
        <translation>файлът му с отговор %1 не позволява запис</translation>
    </message>
    <message>
        <source>its answer folder %1 is not writable</source>
        <translation>папката му за отговори %1 не позволява запис</translation>
    </message>
    <message>
        <source>its answer folder %1 cannot be created</source>
        <translation>папката му за отговори %1 не може да бъде създадена</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>Устройството %1 не може да бъде отворено.</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device and no sale can be registered until it is closed. Void it with &quot;%1&quot; (or start the service with --void-open-receipt).</source>
        <translation>В устройството има отворен фискален бон и не може да се регистрира продажба, докато не бъде затворен. Анулирайте го с &quot;%1&quot; (или стартирайте услугата с --void-open-receipt).</translation>
    </message>
    <message>
        <source>Voided the receipt that the interrupted run of %1 left open (result %2)</source>
        <translation>Анулиран е бонът, оставен отворен от прекъснатото изпълнение на %1 (резултат %2)</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had its receipt registered: its answer %2 was completed from the run journal and nothing was sent again</source>
        <translation>Прекъснатото изпълнение на %1 имаше регистриран бон: отговорът му %2 беше допълнен от журнала на изпълненията и нищо не беше изпратено отново</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had no receipt registered: the file runs again from the start</source>
        <translation>Прекъснатото изпълнение на %1 нямаше регистриран бон: файлът се изпълнява отново от началото</translation>
    </message>
    <message>
        <source>the copy to %1 failed: %2</source>
        <translation>копирането в %1 не успя: %2</translation>
    </message>
    <message>
        <source>malformed header: SEQ must be a number from 0 to 199</source>
        <translation>грешно заглавие: SEQ трябва да е число от 0 до 199</translation>
    </message>
    <message>
        <source>the device did not close it (%1)</source>
        <translation>устройството не го затвори (%1)</translation>
    </message>
    <message>
        <source>the command file cannot be read: %1</source>
        <translation>командният файл не може да бъде прочетен: %1</translation>
    </message>
    <message>
        <source>Command file not moved (%1): it stays in place and is not run again</source>
        <translation>Командният файл не е преместен (%1): остава на мястото си и не се изпълнява отново</translation>
    </message>
    <message>
        <source>The answer file %1 lacks %2 line(s) that could not be written (%3); the run was stopped before its next command and the command file %4 is kept. Lines missing: %5</source>
        <translation>Във файла с отговори %1 липсват %2 ред(а), които не можаха да бъдат записани (%3); изпълнението беше спряно преди следващата команда и командният файл %4 е запазен. Липсващи редове: %5</translation>
    </message>
    <message>
        <source>the file holds no command line (CMD,SEQ,______,_,__;DATA with a known command)</source>
        <translation>файлът не съдържа команден ред (CMD,SEQ,______,_,__;DATA с известна команда)</translation>
    </message>
    <message>
        <source>malformed header: write it as CMD,SEQ,______,_,__;</source>
        <translation>грешно заглавие: пишете го като CMD,SEQ,______,_,__;</translation>
    </message>
    <message>
        <source>The device does not tell its last receipt number (command 119 answered result %1, data &quot;%2&quot;): receipts are printed without it, but after a crash or a pulled cable a receipt that is no longer open cannot be told registered or not; its answer then says so, and the device&apos;s last receipt must be checked by hand</source>
        <translation>Устройството не съобщава номера на последния си бон (команда 119 отговори с резултат %1, данни &quot;%2&quot;): боновете се печатат и без него, но след срив или изваден кабел за бон, който вече не е отворен, не може да се каже дали е регистриран; отговорът му тогава казва това и последният бон на устройството трябва да се провери ръчно</translation>
    </message>
    <message>
        <source>The interrupted run of %1 left no open receipt, and the device cannot tell whether its receipt was registered: its answer %2 says so and nothing was sent again; check the device&apos;s last receipt</source>
        <translation>Прекъснатото изпълнение на %1 не остави отворен бон и устройството не може да каже дали бонът му е регистриран: отговорът %2 казва това и нищо не беше изпратено отново; проверете последния бон на устройството</translation>
    </message>
    <message>
        <source>The device was removed during a receipt of %1: the file stays and is finished from the run journal when the device is back</source>
        <translation>Устройството беше извадено по време на бон от %1: файлът остава и се довършва от журнала на изпълненията, когато устройството се върне</translation>
    </message>
    <message>
        <source>Out of paper: load paper into the device; Tillor waits up to %1 s for it</source>
        <translation>Няма хартия: заредете хартия в устройството; Tillor чака до %1 s за нея</translation>
    </message>
    <message>
        <source>Paper was loaded after %1 s; the device went on</source>
        <translation>Хартията беше заредена след %1 s; устройството продължи</translation>
    </message>
    <message>
        <source>No paper was loaded within %1 s: the command was given up</source>
        <translation>Не беше заредена хартия в рамките на %1 s: командата беше изоставена</translation>
    </message>
    <message>
        <source>Without paper the receipt of %1 could not be voided: the file stays and is finished from the run journal when paper is loaded</source>
        <translation>Без хартия бонът от %1 не можа да бъде анулиран: файлът остава и се довършва от журнала на изпълненията, когато се зареди хартия</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Въведете парола</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation>Номер на ФП</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation>Регистрационен номер</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>Задай дата и час</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <source>Print daily Z report</source>
        <translation>Печат на дневен Z отчет</translation>
    </message>
    <message>
        <source>Print daily X report</source>
        <translation>Печат на дневен X отчет</translation>
    </message>
    <message>
        <source>Print PLU report</source>
        <translation>Печат на PLU отчет</translation>
    </message>
    <message>
        <source>Print operators report</source>
        <translation>Печат на отчет по оператори</translation>
    </message>
    <message>
        <source>Print periodical report</source>
        <translation>Печат на периодичен отчет</translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation>Отчет на ФП по дата</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>От дата</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>До дата</translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation>Съкратен отчет</translation>
    </message>
    <message>
        <source>Print FM report</source>
        <translation>Печат на отчет от ФП</translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation>Отчет на ФП по номер</translation>
    </message>
    <message>
        <source>From number</source>
        <translation>От номер</translation>
    </message>
    <message>
        <source>To number</source>
        <translation>До номер</translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation>Служебно въведена/изведена сума</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>Въведена</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Изведена</translation>
    </message>
    <message>
        <source>Register amount</source>
        <translation>Регистриране на сумата</translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation>Сума в касата</translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation>Въведена сума</translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation>Изведена сума</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Крайната дата е преди началната.</translation>
    </message>
    <message>
        <source>The end date is before the start date: correct the range.</source>
        <translation>Крайната дата е преди началната: коригирайте периода.</translation>
    </message>
    <message>
        <source>Enter the first and the last number of the range.</source>
        <translation>Въведете първия и последния номер на периода.</translation>
    </message>
    <message>
        <source>The last number is below the first: correct the range.</source>
        <translation>Последният номер е по-малък от първия: коригирайте периода.</translation>
    </message>
    <message>
        <source>Enter an amount, such as 12.50.</source>
        <translation>Въведете сума, например 12.50.</translation>
    </message>
    <message>
        <source>A receipt is still open on the device: nothing was printed. Void or close it, then try again.</source>
        <translation>На устройството все още има отворен бон: нищо не е отпечатано. Анулирайте го или го затворете и опитайте отново.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation>Устройството не отговаря.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Състояние</translation>
    </message>
    <message>
        <source>Out of paper: the device did not finish while Tillor waited. Load paper and look at the printout before you repeat the operation.</source>
        <translation>Няма хартия: устройството не завърши, докато Tillor чакаше. Заредете хартия и проверете разпечатката, преди да повторите операцията.</translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation>Непознато фискално устройство.</translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation>Четене на данни..</translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation>Дневен Z отчет</translation>
    </message>
    <message>
        <source>Print the daily Z report now? It closes the day and cannot be taken back.</source>
        <translation>Да се отпечата ли дневният Z отчет сега? Той приключва деня и не може да бъде отменен.</translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation>Дневен X отчет</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>PLU отчет</translation>
    </message>
    <message>
        <source>Enter the operator&apos;s password for the operators report.</source>
        <translation>Въведете паролата на оператора за отчета по оператори.</translation>
    </message>
    <message>
        <source>Operators report cancelled: nothing was sent.</source>
        <translation>Отчетът по оператори е отменен: нищо не е изпратено.</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Отчет по оператори</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Периодичен отчет</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Служебно въведена сума</translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation>Служебно изведена сума</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Device Settings</source>
        <translation>Настройки на устройството</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation>Orvik Brio</translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation>Онлайн (Наредба Н-18)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Друго</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM порт</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Look for the device on every port and rate</source>
        <translation>Търсене на устройството на всеки порт и скорост</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорост (бод)</translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation>Настройки на оператора</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Ask before a Z report</source>
        <translation>Питане преди Z отчет</translation>
    </message>
    <message>
        <source>Wait for paper [s]</source>
        <translation>Изчакване на хартия [s]</translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation>Настройки на файловете</translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation>Команден файл / папка с командни файлове</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Избор на папка</translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation>Избор на файл</translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation>Опции на командния файл</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation>Опции на файла с отговор</translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation>Вид на отговора</translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation>Файлът с отговор се създава след края на командния файл</translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation>Файл с отговор</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Други настройки</translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation>Чакай извикване от програма</translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation>Автостарт с Windows</translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation>Tillor обработва липсата на хартия</translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation>Автоматично отваряне на чекмеджето </translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation>COM портът е винаги отворен</translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation>Интервал за команден файл [ms]</translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation>Забавяне преди обработка на файла [ms]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation>Устройства по Наредба Н-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
и по-нови...</translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation>Старт при влизане</translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation>Език (прилага се веднага)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Изтриване на файла</translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation>Преместване в папка</translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation>Фиксирано име на файл</translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation>Дата &amp; час като име на файла</translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation>Разширено име на файл</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Класически</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Код на грешка</translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation>Статус байтове</translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation>Файл с отговор</translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation>Папка за отговорите</translation>
    </message>
    <message>
        <source>HTTP interface: off (%1)</source>
        <translation>HTTP интерфейс: изключен (%1)</translation>
    </message>
    <message>
        <source>HTTP interface: off (no address to listen on is set)</source>
        <translation>HTTP интерфейс: изключен (не е зададен адрес, на който да слуша)</translation>
    </message>
    <message>
        <source>HTTP interface: on at http://%1/v1</source>
        <translation>HTTP интерфейс: включен на http://%1/v1</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation> Неуспешна операция</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Грешка в комуникацията</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прекъснато от потребителя</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Грешка при анализ</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Грешка при анализ (контролна сума)</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Грешка при въвеждане</translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation> Невалиден режим</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Няма такъв отдел</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Грешка SHA1</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Не отговаря</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Грешка при четене/запис на файл</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Максимален брой изпращания</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Предишната операция още се изпълнява</translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation> Виртуалният COM порт е премахнат</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Грешка при анализ (друга команда в отговора)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Грешка при анализ (друг пореден номер в отговора)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Грешка при анализ на статус байтовете</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Грешка в програмата</translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation> Бонът не може да бъде отворен</translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation> Невалидна команда</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation>Комуникационното устройство не може да бъде отворено: %1 - Грешка %2. (3)</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation>Комуникационното устройство не може да бъде отворено: %1 - Грешка %2. (1)</translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation>Не работи. Извадете и отново включете USB кабела в USB конектора на устройството.</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Комуникационното устройство не може да бъде отворено: %1 - Грешка %2 (%3).</translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation>Комуникационното устройство не може да бъде настроено: %1.</translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation>Предишната операция още се изпълнява.</translation>
    </message>
    <message>
        <source> cannot tell whether it was registered: check the device&apos;s last receipt</source>
        <translation> не може да се каже дали е регистриран: проверете последния бон на устройството</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Минимизиране</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Възстановяване</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation>Портът на устройството е отворен</translation>
    </message>
    <message>
        <source>Last error at %1: %2</source>
        <translation>Последна грешка в %1: %2</translation>
    </message>
</context>
</TS>
