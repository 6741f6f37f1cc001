<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka_GE">
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>Get Device Status</source>
        <translation>აპარატის სტატუსი</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>სტატუსის ბაიტი 0</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>არ გამოიყენება</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>საერთო შეცდომა 0,1,2</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>პრინტერის შეცდომა</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>გარე დისპლეის გარეშე</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>თარიღი და დრო არ არის დაყენებული</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>არასწორი ბრძანება</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>სინტაქსური შეცდომა</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>სტატუსის ბაიტი 3</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>შეცდომის კოდი ან გადავსება</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>სტატუსის ბაიტი 1</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>არასწორი პაროლი</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>საჭრელის შეცდომა</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>დარეზერვებული</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>მეხსიერება განულებულია</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>აკრძალული ბრძანება</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>თანხების გადავსება</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>სტატუსის ბაიტი 4</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>საერთო შეცდომა 4,5</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ფმ სავსეა</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ფმ თითქმის სავსეა</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>დაზიანებული ჩანაწერი ფმ-ში</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>ფმ-ში ჩაწერის შეცდომა</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>სტატუსის ბაიტი 2</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>ბეჭდვა ნებადართულია</translation>
    </message>
    <message>
        <source>Open Non-fiscal Receipt</source>
        <translation>ღია არაფისკალური ჩეკი</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>ქაღალდი თავდება (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Receipt</source>
        <translation>ღია ფისკალური ჩეკი</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>ქაღალდი გათავდა (JT)</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>ქაღალდი თავდება</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>ქაღალდი გათავდა</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>სტატუსის ბაიტი 5</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>სერიული ნომრები დაყენებულია</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>დღგ-ს განაკვეთები დაყენებულია</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>აპარატი ფისკალიზებულია</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>ფმ-ის გადავსება</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>სტატუსი</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>SYN რაოდენობა</translation>
    </message>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>ეს ოპერაცია გამოიწვევს გადავსებას</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>დღგ-ს განაკვეთთან არასწორი კავშირი</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>ამ ჩეკში მეტი ტრანზაქციის უფლება არ გაქვთ</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>ამ ჩეკში მეტი გადახდის უფლება არ გაქვთ</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>გაყიდვის რეგისტრაციის მცდელობა ნულოვანი თანხით</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>გაყიდვის რეგისტრაციის მცდელობა გადახდის დაწყების შემდეგ</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>არჩეული ოპერაციის უფლება არ გაქვთ</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>დღგ-ს განაკვეთთან კავშირი გამორთულია</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>ინვოისის ნომერი შეუზღუდავია</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>არასწორი თარიღი/დრო</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>შეყვანილია ერთზე მეტი ათწილადი წერტილი</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>ზედმეტად ბევრი პლუსი/მინუსი</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>პლუსის/მინუსის არასწორი პოზიცია</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>არასწორი სიმბოლო - მაგ., შტრიხკოდი, რომელიც არა მხოლოდ ციფრებს შეიცავს</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>ათწილადი წერტილის შემდეგ დასაშვებზე მეტი სიმბოლოა</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>შეყვანილია დასაშვებზე მეტი სიმბოლო</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>გაყიდვის რეჟიმიდან გასვლის მცდელობა, როცა ფისკალური ჩეკი ღიაა, მაგრამ გადახდა არ არის</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>ამ შემთხვევაში არასწორ ღილაკს დააჭირეთ</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>მნიშვნელობა დასაშვებ დიაპაზონს გარეთაა</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>ფასნამატი ან ფასდაკლება აკრძალულია</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>ოპერაცია &apos;VOID&apos; (გაუქმება) შეუძლებელია</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>არარსებული ტრანზაქციის ღრმა გაუქმების მცდელობა</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>გადახდის მცდელობა ჩეკის გახსნამდე</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>PLU-ს გაყიდვის მცდელობა მარაგზე მეტი რაოდენობით</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>არასწორი კავშირი სალარო აპარატსა და ელექტრონულ სასწორს შორის</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>ცარიელი სახელი</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>ფისკალური მეხსიერება სავსეა</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>ფისკალური მეხსიერება თითქმის სავსეა</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>არასწორი შტრიხკოდი (არასწორი საკონტროლო ჯამი)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>გაყიდვის რეგისტრაციის ან ანგარიშის მცდელობა ნულოვანი შტრიხკოდით</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>PLU-ს დაპროგრამების მცდელობა წონითი შტრიხკოდით</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>გაყიდვის ან ანგარიშის მცდელობა დაუპროგრამებელი შტრიხკოდით</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>უკვე არსებული შტრიხკოდის დაპროგრამების მცდელობა</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>წონითი შტრიხკოდის ჯამი</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>იგივე სახელი</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>ვერ მოიძებნა</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>არასწორი SHA1 სტრიქონი</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>ვალუტის სახელი არ არის დაპროგრამებული</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>ჩეკის სათაური არ არის დაპროგრამებული</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>დღგ-ს განაკვეთები არ არის დაპროგრამებული</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>ჩიპი არ არსებობს</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD ბარათი არ არის ცარიელი</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>არასწორი SD ბარათი</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD ბარათი - ფაილი ვერ მოიძებნა</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD ბარათი - ფაილი ვერ იხსნება</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD ბარათი - გადაწერა შეუძლებელია</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD ბარათი - ჩაწერის შეცდომა</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>არასწორი პაროლი</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>სერტიფიკატი არ არის შეყვანილი</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>ფისკალური მეხსიერება არ არსებობს</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! არასწორი მონაცემები ფმ-ში !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! შეცდომა ფმ-ის ჩანაწერში !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! ფმ-ის ზომის შეცდომა !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! ფმ-ის ზომა შეიცვალა !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>შეცდომა</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>საჭიროა სერვერის მონაცემები</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>მიღებულია დასრულების ბრძანება</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>დღიური ანგარიში იმავე თარიღით</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>გადავსება min</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>დღიური ფინანსური ანგარიში გადავსებულია</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>პირველი ჩეკიდან გავიდა 24 საათზე მეტი დღიური Z ანგარიშის გარეშე</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>ოპერატორების ანგარიში გადავსებულია</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>PLU-ების ანგარიში გადავსებულია</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>პერიოდული ანგარიშის გადავსება</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>მიმდინარე თარიღი მომსახურების თარიღზე გვიანაა</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>ელექტრონული ჟურნალი გადავსებულია</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>გადავსება max</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>საჭიროა პერიოდული Z ანგარიში</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>მოთხოვნილ ოპერაციამდე საჭიროა დღიური Z ანგარიშის ამობეჭდვა</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>მოთხოვნილ ოპერაციამდე საჭიროა ოპერატორების Z ანგარიშის ამობეჭდვა</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>მოთხოვნილ ოპერაციამდე საჭიროა PLU/საქონლის Z ანგარიშის ამობეჭდვა</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>მოთხოვნილ ოპერაციამდე საჭიროა კატეგორიების Z ანგარიშის ამობეჭდვა</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>ელექტრონული ჟურნალი არ არის ცარიელი</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>ამ ველის მნიშვნელობის შეცვლა აკრძალულია</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM არ არის აქტიური</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM განსხვავებულია</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM არ არსებობს</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>ტერმინალში ადგილი საკმარისი არ არის</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>ტერმინალის ლოდინის დრო ამოიწურა</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>ტერმინალი განსხვავებულია</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>ტერმინალის არასწორი პასუხი</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>ტერმინალის SIM ბარათი დაბლოკილია</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>მოთხოვნილ ოპერაციამდე საჭიროა ხელით გადაცემა.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>ტერმინალის SIM ბარათი განსხვავებულია</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>ტერმინალის კავშირი სერვერთან</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>სერვერი ტერმინალს ნებართვას არ აძლევს</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>სერვერის არასწორი მონაცემები ტერმინალში</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP ფაილი არსებობს</translation>
    </message>
    <message>
        <source>NEXUS Need</source>
        <translation>საჭიროა NEXUS</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>ტერმინალი არ არის ცარიელი</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>ტერმინალის ოპერატორის ID-ის კავშირი</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>ოპერაცია აკრძალულია</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>მნიშვნელობა არ არის შეყვანილი</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>არასწორი FTP პარამეტრები</translation>
    </message>
    <message>
        <source>GTAPP Get Near</source>
        <translation>GTAPP: მიახლოება</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>არასწორი SD ბარათი</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD ბარათი შეიცვალა</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>SD ბარათი არ არსებობს</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD ბარათი სავსეა</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD ბარათი ცარიელია</translation>
    </message>
</context>
<context>
    <name>HttpInterface</name>
    <message>
        <source>The HTTP interface is not started: Http/Listen &quot;%1&quot; is not an address and port such as 127.0.0.1:4567.</source>
        <translation>HTTP ინტერფეისი არ გაეშვა: Http/Listen &quot;%1&quot; არ არის მისამართი და პორტი, მაგალითად 127.0.0.1:4567.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: Http/Listen %1 is not a loopback address and Http/Token is empty. Set a token (tillorctl config set Http/Token ...) or listen on 127.0.0.1.</source>
        <translation>HTTP ინტერფეისი არ გაეშვა: Http/Listen %1 არ არის loopback მისამართი და Http/Token ცარიელია. დააყენეთ ტოკენი (tillorctl config set Http/Token ...) ან მოუსმინეთ 127.0.0.1-ზე.</translation>
    </message>
    <message>
        <source>The HTTP request store cannot be used (%1): printing requests are refused.</source>
        <translation>HTTP მოთხოვნების საცავი ვერ გამოიყენება (%1): ბეჭდვის მოთხოვნები უარყოფილია.</translation>
    </message>
    <message>
        <source>The HTTP interface is not started: cannot listen on %1.</source>
        <translation>HTTP ინტერფეისი არ გაეშვა: %1-ზე მოსმენა ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>The answer of HTTP request %1 could not be recorded: %2</source>
        <translation>HTTP მოთხოვნის %1 პასუხი ვერ ჩაიწერა: %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings</source>
        <translation>პარამეტრები</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>ანგარიშები</translation>
    </message>
    <message>
        <source>Tillor is PAUSED while making changes to settings</source>
        <translation>Tillor შეჩერებულია პარამეტრების შეცვლის დროს</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>გარჩევის სტატუსი</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>დახმარება</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;გასვლა</translation>
    </message>
    <message>
        <source>English</source>
        <translation>ინგლისური</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>ბულგარული</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>ალბანური</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>სომხური</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>ბოსნიური</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>ქართული</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>მაკედონური</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>რუმინული</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>მოწყობილობა %1 ვერ გაიხსნა.</translation>
    </message>
    <message>
        <source>SYN Count</source>
        <translation>SYN რაოდენობა</translation>
    </message>
    <message>
        <source>About </source>
        <translation>პროგრამის შესახებ </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>ვერსია : </translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>აწყობილია : </translation>
    </message>
    <message>
        <source>The program will keep running in the system tray.
To terminate the program, choose Exit
in the context menu of the system tray entry.</source>
        <translation>პროგრამა გააგრძელებს მუშაობას სისტემურ პანელში.
პროგრამის დასასრულებლად აირჩიეთ გასვლა
სისტემური პანელის ხატულის კონტექსტურ მენიუში.</translation>
    </message>
    <message>
        <source>Quit application?</source>
        <translation>დავხუროთ პროგრამა?</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>საქაღალდის არჩევა</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ტექსტური ფაილები (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>ყველა ფაილი (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ფაილის არჩევა</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>გახსნა</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ფაილი</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>ფაილის ტიპი</translation>
    </message>
    <message>
        <source>The application is already running in the system tray.</source>
        <translation>პროგრამა უკვე მუშაობს სისტემურ პანელში.</translation>
    </message>
    <message>
        <source>Systray</source>
        <translation>სისტემური პანელი</translation>
    </message>
    <message>
        <source>Couldn&apos;t detect any system tray.</source>
        <translation>სისტემური პანელი ვერ მოიძებნა.</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>რუსეთი</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>საბერძნეთი</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>უკრაინა</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>კენია</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>პოლონეთი</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>უნგრეთი</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>ბულგარეთი</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>მაკედონია</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>საქართველო</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>რუმინეთი</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>ლატვია</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>ყაზახეთი</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>მოლდოვა</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>სომხეთი</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>ჩეხეთი</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>თურქეთი</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>ალბანეთი</translation>
    </message>
    <message>
        <source>Bosnia</source>
        <translation>ბოსნია</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>სერბეთი</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>ჩილე</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>ეთიოპია</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>სლოვაკეთი</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>ბანგლადეში</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>ზიმბაბვე</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>ტანზანია</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>მონტენეგრო</translation>
    </message>
    <message>
        <source>Bosnia Sarajevo</source>
        <translation>ბოსნია სარაევო</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>ეკვადორი</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>სლოვენია</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>პანამა</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>სუდანი</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>ყირგიზეთი</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>ავსტრია</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>თურქმენეთი</translation>
    </message>
    <message>
        <source>India</source>
        <translation>ინდოეთი</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>უზბეკეთი</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>ტაჯიკეთი</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>ტუნისი</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>კოსტა-რიკა</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>იტალია</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>არგენტინა</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>მალტა</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>ესტონეთი</translation>
    </message>
    <message>
        <source>Ethiopia CKET</source>
        <translation>ეთიოპია CKET</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ყველა</translation>
    </message>
    <message>
        <source>Last file %1: %2 lines, </source>
        <translation>ბოლო ფაილი %1: %2 სტრიქონი, </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failed:</source>
        <translation>ვერ შესრულდა:</translation>
    </message>
    <message>
        <source>The settings file %1 was open to other users; it is now readable by its owner only.</source>
        <translation>პარამეტრების ფაილი %1 ხელმისაწვდომი იყო სხვა მომხმარებლებისთვის; ახლა მისი წაკითხვა მხოლოდ მფლობელს შეუძლია.</translation>
    </message>
    <message>
        <source>The settings file %1 is open to other users and cannot be made owner-only.</source>
        <translation>პარამეტრების ფაილი %1 ხელმისაწვდომია სხვა მომხმარებლებისთვის და მისი მხოლოდ მფლობელზე შეზღუდვა ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it cannot be opened); what could not be read takes its default.</source>
        <translation>პარამეტრების ფაილი %1 ვერ იკითხება (ვერ იხსნება); წაუკითხავი პარამეტრებისთვის გამოიყენება ნაგულისხმევი მნიშვნელობები.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (it is not a valid settings file); what could not be read takes its default.</source>
        <translation>პარამეტრების ფაილი %1 ვერ იკითხება (ის არ არის სწორი პარამეტრების ფაილი); წაუკითხავი პარამეტრებისთვის გამოიყენება ნაგულისხმევი მნიშვნელობები.</translation>
    </message>
    <message>
        <source>The operator password is kept in the desktop&apos;s secret store, which does not answer here; the factory password is used.</source>
        <translation>ოპერატორის პაროლი ინახება სამუშაო გარემოს საიდუმლოებების საცავში, რომელიც აქ არ პასუხობს; გამოიყენება ქარხნული პაროლი.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>ძებნა</translation>
    </message>
    <message>
        <source>Looking for the device on %1 ...</source>
        <translation>აპარატის ძებნა: %1 ...</translation>
    </message>
    <message>
        <source>Found %1 at %2 baud: %3</source>
        <translation>აპარატი მოიძებნა %1 პორტზე, %2 ბოდზე: %3</translation>
    </message>
    <message>
        <source>The HTTP token is kept in the desktop&apos;s secret store, which does not answer here; the HTTP interface has no token.</source>
        <translation>HTTP ტოკენი ინახება სამუშაო გარემოს საიდუმლოებების საცავში, რომელიც აქ არ პასუხობს; HTTP ინტერფეისს ტოკენი არ აქვს.</translation>
    </message>
    <message>
        <source>&amp;Start service</source>
        <translation>&amp;სერვისის გაშვება</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device: no sale can be registered until it is voided. Void it with &quot;Void receipt&quot; when a report of this window asks, or with &quot;%1&quot;.</source>
        <translation>მოწყობილობაზე ღიაა ფისკალური ჩეკი: გაყიდვის რეგისტრაცია შეუძლებელია, სანამ ის არ გაუქმდება. გააუქმეთ „ჩეკის გაუქმება“-თი, როცა ამ ფანჯრის ანგარიში იკითხავს, ან &quot;%1&quot;-ით.</translation>
    </message>
    <message>
        <source>Out of paper: load paper to continue</source>
        <translation>ქაღალდი გათავდა: ჩადეთ ქაღალდი გასაგრძელებლად</translation>
    </message>
    <message>
        <source>Tillor finishes %1, then it pauses</source>
        <translation>Tillor ასრულებს %1-ს, შემდეგ შეჩერდება</translation>
    </message>
    <message>
        <source>Tillor is printing %1</source>
        <translation>Tillor ბეჭდავს %1-ს</translation>
    </message>
    <message>
        <source>Tillor is running</source>
        <translation>Tillor მუშაობს</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and its power.</source>
        <translation>აპარატი არ პასუხობს: შეამოწმეთ კაბელი და კვება.</translation>
    </message>
    <message>
        <source>&amp;Pause service</source>
        <translation>&amp;სერვისის შეჩერება</translation>
    </message>
    <message>
        <source>The service starts when this operation ends.</source>
        <translation>სერვისი გაეშვება, როცა ეს ოპერაცია დასრულდება.</translation>
    </message>
    <message>
        <source>Tillor is paused: command files wait until it runs again.
To resume, choose Restore in the context menu of the system tray entry
and press Start service.</source>
        <translation>Tillor შეჩერებულია: ბრძანებების ფაილები ელოდება, სანამ ის ისევ ამუშავდება.
გასაგრძელებლად აირჩიეთ აღდგენა სისტემური უჯრის ხატულის კონტექსტურ მენიუში
და დააჭირეთ სერვისის გაშვებას.</translation>
    </message>
    <message>
        <source>No port to try: connect the device and check its cable.</source>
        <translation>შესამოწმებელი პორტი არ არის: მიაერთეთ აპარატი და შეამოწმეთ კაბელი.</translation>
    </message>
    <message>
        <source>No device answered on the ports tried: %1.</source>
        <translation>არცერთმა აპარატმა არ უპასუხა შემოწმებულ პორტებზე: %1.</translation>
    </message>
    <message>
        <source>Waiting until Tillor has finished %1...</source>
        <translation>ველოდებით, სანამ Tillor დაასრულებს %1-ს...</translation>
    </message>
</context>
<context>
    <name>OpenFiscDialog</name>
    <message>
        <source>Error</source>
        <translation>შეცდომა</translation>
    </message>
    <message>
        <source>Void receipt</source>
        <translation>ჩეკის გაუქმება</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>შეცდომა</translation>
    </message>
    <message>
        <source>The previous fiscal receipt is not closed.</source>
        <translation>წინა ფისკალური ჩეკი არ არის დახურული.</translation>
    </message>
</context>
<context>
    <name>OperatorAdvice</name>
    <message>
        <source>Out of paper: load paper, then try again.</source>
        <translation>ქაღალდი გათავდა: ჩადეთ ქაღალდი და სცადეთ ხელახლა.</translation>
    </message>
    <message>
        <source>Wrong password: check the operator&apos;s password.</source>
        <translation>არასწორი პაროლი: შეამოწმეთ ოპერატორის პაროლი.</translation>
    </message>
    <message>
        <source>The device refused the date or the range: check the values entered.</source>
        <translation>აპარატმა უარყო თარიღი ან დიაპაზონი: შეამოწმეთ შეყვანილი მნიშვნელობები.</translation>
    </message>
    <message>
        <source>The device does not answer: check its cable and that it is switched on.</source>
        <translation>აპარატი არ პასუხობს: შეამოწმეთ კაბელი და ჩართულია თუ არა.</translation>
    </message>
    <message>
        <source>The printer reports a fault: check that its cover is closed.</source>
        <translation>პრინტერი აცნობებს გაუმართაობას: შეამოწმეთ, დახურულია თუ არა სახურავი.</translation>
    </message>
    <message>
        <source>A receipt is open on the device: finish or void it, then try again.</source>
        <translation>აპარატზე ღიაა ჩეკი: დაასრულეთ ან გააუქმეთ იგი და სცადეთ ხელახლა.</translation>
    </message>
    <message>
        <source>The device&apos;s port cannot be opened: check the cable, the power and the port in the settings.</source>
        <translation>აპარატის პორტი ვერ იხსნება: შეამოწმეთ კაბელი, კვება და პორტი პარამეტრებში.</translation>
    </message>
    <message>
        <source>The device was unplugged: plug it in again.</source>
        <translation>აპარატი გამოერთდა: მიაერთეთ ხელახლა.</translation>
    </message>
    <message>
        <source>The device is still busy: wait until it has finished, then try again.</source>
        <translation>აპარატი ჯერ კიდევ დაკავებულია: დაელოდეთ დასრულებას და სცადეთ ხელახლა.</translation>
    </message>
    <message>
        <source>The device is not one Tillor knows: check the device type in the settings.</source>
        <translation>ეს აპარატი Tillor-ისთვის უცნობია: შეამოწმეთ აპარატის ტიპი პარამეტრებში.</translation>
    </message>
</context>
<context>
    <name>OutputThread</name>
    <message>
        <source>Error: NO PAPER</source>
        <translation>შეცდომა: ქაღალდი არ არის</translation>
    </message>
    <message>
        <source>Failed to open bon</source>
        <translation>ჩეკი ვერ გაიხსნა</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>არასწორი პაროლი</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device</source>
        <translation>აპარატზე ღიაა ფისკალური ჩეკი</translation>
    </message>
    <message>
        <source>the device registered a sale twice (its total %1, the sales sent %2)</source>
        <translation>აპარატმა გაყიდვა ორჯერ დაარეგისტრირა (მისი ჯამი %1, გაგზავნილი გაყიდვები %2)</translation>
    </message>
    <message>
        <source>the device registered a sale twice (it counts %1 sales, the sales sent %2)</source>
        <translation>აპარატმა გაყიდვა ორჯერ დაარეგისტრირა (ის ითვლის %1 გაყიდვას, გაგზავნილი გაყიდვები %2)</translation>
    </message>
    <message>
        <source>the device registered a payment twice (its total %1, the sales sent %2)</source>
        <translation>აპარატმა გადახდა ორჯერ დაარეგისტრირა (მისი ჯამი %1, გაგზავნილი გაყიდვები %2)</translation>
    </message>
    <message>
        <source>Error: command file %1 is larger than %2 bytes (Files/ExecFileMaxSize). It was answered with a failure and not run.</source>
        <translation>შეცდომა: ბრძანებების ფაილი %1 %2 ბაიტზე დიდია (Files/ExecFileMaxSize). მას უარყოფითი პასუხი გაეცა და არ შესრულებულა.</translation>
    </message>
    <message>
        <source>Receipt voided</source>
        <translation>ჩეკი გაუქმდა</translation>
    </message>
    <message>
        <source>Receipt not voided</source>
        <translation>ჩეკი არ გაუქმდა</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>შეცდომა: პასუხის ფაილისთვის Temp საქაღალდე ვერ შეიქმნა. გთხოვთ, შეამოწმოთ გზა.</translation>
    </message>
    <message>
        <source>Can&apos;t create Temp folder for answer file. Please check path.</source>
        <translation>პასუხის ფაილისთვის Temp საქაღალდე ვერ შეიქმნა. გთხოვთ, შეამოწმოთ გზა.</translation>
    </message>
    <message>
        <source>Error: Can&apos;t create answer file. Please check path.</source>
        <translation>შეცდომა: პასუხის ფაილი ვერ შეიქმნა. გთხოვთ, შეამოწმოთ გზა.</translation>
    </message>
    <message>
        <source>Can&apos;t create answer file. Please check path.</source>
        <translation>პასუხის ფაილი ვერ შეიქმნა. გთხოვთ, შეამოწმოთ გზა.</translation>
    </message>
    <message>
        <source>No command file is looked for: the setting Files/ExecFileName is empty.</source>
        <translation>ბრძანებების ფაილი არ იძებნება: პარამეტრი Files/ExecFileName ცარიელია.</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be used: %2</source>
        <translation>გაშვებების ჟურნალი %1 ვერ გამოიყენება: %2</translation>
    </message>
    <message>
        <source>it is read-only, so it could not be removed</source>
        <translation>ის მხოლოდ წაკითხვადია, ამიტომ ვერ წაიშლებოდა</translation>
    </message>
    <message>
        <source>neither it nor its folder %1 lets this user delete it, so it could not be removed</source>
        <translation>არც ის და არც მისი საქაღალდე %1 არ აძლევს ამ მომხმარებელს მისი წაშლის უფლებას, ამიტომ ვერ წაიშლებოდა</translation>
    </message>
    <message>
        <source>Command file %1 in %2 is not run: its name is not valid in the system&apos;s encoding.</source>
        <translation>ბრძანებების ფაილი %1 საქაღალდეში %2 არ ეშვება: მისი სახელი არ არის სწორი სისტემის კოდირებაში.</translation>
    </message>
    <message>
        <source>Command file %1 is not run: %2.</source>
        <translation>ბრძანებების ფაილი %1 არ ეშვება: %2.</translation>
    </message>
    <message>
        <source>Command file %1 was run and answered but could not be removed; it is not run again.</source>
        <translation>ბრძანებების ფაილი %1 გაეშვა და პასუხი მიიღო, მაგრამ ვერ წაიშალა; ის აღარ გაეშვება.</translation>
    </message>
    <message>
        <source>Command file %1 was answered but could not be removed; it is left alone.</source>
        <translation>ბრძანებების ფაილმა %1 პასუხი მიიღო, მაგრამ ვერ წაიშალა; ის ხელუხლებლად რჩება.</translation>
    </message>
    <message>
        <source>it cannot be examined</source>
        <translation>მისი შემოწმება ვერ ხერხდება</translation>
    </message>
    <message>
        <source>its folder %1 is not writable, so it could not be removed</source>
        <translation>მისი საქაღალდე %1 არ არის ჩაწერადი, ამიტომ ვერ წაიშლებოდა</translation>
    </message>
    <message>
        <source>it belongs to another user in a folder with the sticky bit, so it could not be removed</source>
        <translation>ის ეკუთვნის სხვა მომხმარებელს sticky ბიტის მქონე საქაღალდეში, ამიტომ ვერ წაიშლებოდა</translation>
    </message>
    <message>
        <source>the move folder %1 does not exist</source>
        <translation>გადატანის საქაღალდე %1 არ არსებობს</translation>
    </message>
    <message>
        <source>the move folder %1 is not writable</source>
        <translation>გადატანის საქაღალდე %1 არ არის ჩაწერადი</translation>
    </message>
    <message>
        <source>its answer file %1 is not writable</source>
        <translation>მისი პასუხის ფაილი %1 არ არის ჩაწერადი</translation>
    </message>
    <message>
        <source>its answer folder %1 is not writable</source>
        <translation>მისი პასუხების საქაღალდე %1 არ არის ჩაწერადი</translation>
    </message>
    <message>
        <source>its answer folder %1 cannot be created</source>
        <translation>მისი პასუხების საქაღალდე %1 ვერ იქმნება</translation>
    </message>
    <message>
        <source>Failed to open device %1.</source>
        <translation>მოწყობილობა %1 ვერ გაიხსნა.</translation>
    </message>
    <message>
        <source>A fiscal receipt is open on the device and no sale can be registered until it is closed. Void it with &quot;%1&quot; (or start the service with --void-open-receipt).</source>
        <translation>აპარატზე ღიაა ფისკალური ჩეკი და გაყიდვის რეგისტრაცია შეუძლებელია, სანამ ის არ დაიხურება. გააუქმეთ ის &quot;%1&quot;-ით (ან გაუშვით სერვისი --void-open-receipt-ით).</translation>
    </message>
    <message>
        <source>Voided the receipt that the interrupted run of %1 left open (result %2)</source>
        <translation>გაუქმდა ჩეკი, რომელიც %1-ის შეწყვეტილმა გაშვებამ ღიად დატოვა (შედეგი %2)</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had its receipt registered: its answer %2 was completed from the run journal and nothing was sent again</source>
        <translation>%1-ის შეწყვეტილ გაშვებას ჩეკი რეგისტრირებული ჰქონდა: მისი პასუხი %2 შეივსო გაშვებების ჟურნალიდან და არაფერი გაიგზავნა ხელახლა</translation>
    </message>
    <message>
        <source>The interrupted run of %1 had no receipt registered: the file runs again from the start</source>
        <translation>%1-ის შეწყვეტილ გაშვებას ჩეკი არ ჰქონდა რეგისტრირებული: ფაილი თავიდან ეშვება</translation>
    </message>
    <message>
        <source>the copy to %1 failed: %2</source>
        <translation>%1-ში კოპირება ვერ მოხერხდა: %2</translation>
    </message>
    <message>
        <source>malformed header: SEQ must be a number from 0 to 199</source>
        <translation>არასწორი სათაური: SEQ უნდა იყოს რიცხვი 0-დან 199-მდე</translation>
    </message>
    <message>
        <source>the device did not close it (%1)</source>
        <translation>მოწყობილობამ ის არ დახურა (%1)</translation>
    </message>
    <message>
        <source>the command file cannot be read: %1</source>
        <translation>ბრძანებების ფაილის წაკითხვა შეუძლებელია: %1</translation>
    </message>
    <message>
        <source>Command file not moved (%1): it stays in place and is not run again</source>
        <translation>ბრძანებების ფაილი არ გადაიტანა (%1): ის რჩება ადგილზე და ხელახლა არ შესრულდება</translation>
    </message>
    <message>
        <source>The answer file %1 lacks %2 line(s) that could not be written (%3); the run was stopped before its next command and the command file %4 is kept. Lines missing: %5</source>
        <translation>პასუხების ფაილს %1 აკლია %2 სტრიქონი, რომელთა ჩაწერაც ვერ მოხერხდა (%3); შესრულება შეჩერდა შემდეგ ბრძანებამდე და ბრძანებების ფაილი %4 შენახულია. დაკარგული სტრიქონები: %5</translation>
    </message>
    <message>
        <source>the file holds no command line (CMD,SEQ,______,_,__;DATA with a known command)</source>
        <translation>ფაილი არ შეიცავს ბრძანების სტრიქონს (CMD,SEQ,______,_,__;DATA ცნობილი ბრძანებით)</translation>
    </message>
    <message>
        <source>malformed header: write it as CMD,SEQ,______,_,__;</source>
        <translation>არასწორი სათაური: დაწერეთ როგორც CMD,SEQ,______,_,__;</translation>
    </message>
    <message>
        <source>The device does not tell its last receipt number (command 119 answered result %1, data &quot;%2&quot;): receipts are printed without it, but after a crash or a pulled cable a receipt that is no longer open cannot be told registered or not; its answer then says so, and the device&apos;s last receipt must be checked by hand</source>
        <translation>მოწყობილობა არ ამბობს თავისი ბოლო ჩეკის ნომერს (ბრძანება 119-მა უპასუხა შედეგით %1, მონაცემები &quot;%2&quot;): ჩეკები მის გარეშეც იბეჭდება, მაგრამ ავარიის ან გამოძრობილი კაბელის შემდეგ ჩეკზე, რომელიც აღარ არის ღია, ვერ ითქმება, რეგისტრირებულია თუ არა; მისი პასუხი მაშინ ამას ამბობს და მოწყობილობის ბოლო ჩეკი ხელით უნდა შემოწმდეს</translation>
    </message>
    <message>
        <source>The interrupted run of %1 left no open receipt, and the device cannot tell whether its receipt was registered: its answer %2 says so and nothing was sent again; check the device&apos;s last receipt</source>
        <translation>%1-ის შეწყვეტილმა გაშვებამ ღია ჩეკი არ დატოვა და მოწყობილობა ვერ ამბობს, დარეგისტრირდა თუ არა მისი ჩეკი: პასუხი %2 ამას ამბობს და თავიდან არაფერი გაიგზავნა; შეამოწმეთ მოწყობილობის ბოლო ჩეკი</translation>
    </message>
    <message>
        <source>The device was removed during a receipt of %1: the file stays and is finished from the run journal when the device is back</source>
        <translation>მოწყობილობა მოიხსნა %1-ის ჩეკის დროს: ფაილი რჩება და სრულდება გაშვებების ჟურნალიდან, როცა მოწყობილობა დაბრუნდება</translation>
    </message>
    <message>
        <source>Out of paper: load paper into the device; Tillor waits up to %1 s for it</source>
        <translation>ქაღალდი გათავდა: ჩადეთ ქაღალდი მოწყობილობაში; Tillor ელოდება მას %1 s-მდე</translation>
    </message>
    <message>
        <source>Paper was loaded after %1 s; the device went on</source>
        <translation>ქაღალდი ჩაიდო %1 s-ის შემდეგ; მოწყობილობამ გააგრძელა</translation>
    </message>
    <message>
        <source>No paper was loaded within %1 s: the command was given up</source>
        <translation>%1 s-ის განმავლობაში ქაღალდი არ ჩაიდო: ბრძანება მიტოვებულია</translation>
    </message>
    <message>
        <source>Without paper the receipt of %1 could not be voided: the file stays and is finished from the run journal when paper is loaded</source>
        <translation>ქაღალდის გარეშე %1-ის ჩეკის გაუქმება ვერ მოხერხდა: ფაილი რჩება და სრულდება გაშვებების ჟურნალიდან, როცა ქაღალდი ჩაიდება</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>შეიყვანეთ პაროლი</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
</context>
<context>
    <name>ReportsTab</name>
    <message>
        <source>Information</source>
        <translation>ინფორმაცია</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>სერიული ნომერი</translation>
    </message>
    <message>
        <source>Fiscal Memory Number</source>
        <translation>ფისკალური მეხსიერების ნომერი</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>საიდ. კოდი</translation>
    </message>
    <message>
        <source>Registration Number</source>
        <translation>სარეგისტრაციო ნომერი</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>წაკითხვა</translation>
    </message>
    <message>
        <source>Set Date and Time</source>
        <translation>დროის დაყენება</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>ანგარიშები</translation>
    </message>
    <message>
        <source>Print daily Z report</source>
        <translation>დღიური Z ანგარიშის ბეჭდვა</translation>
    </message>
    <message>
        <source>Print daily X report</source>
        <translation>დღიური X ანგარიშის ბეჭდვა</translation>
    </message>
    <message>
        <source>Print PLU report</source>
        <translation>PLU ანგარიშის ბეჭდვა</translation>
    </message>
    <message>
        <source>Print operators report</source>
        <translation>ოპერატორების ანგარიშის ბეჭდვა</translation>
    </message>
    <message>
        <source>Print periodical report</source>
        <translation>პერიოდული ანგარიშის ბეჭდვა</translation>
    </message>
    <message>
        <source>FM report by date</source>
        <translation>ფმ ანგარიში თარიღით</translation>
    </message>
    <message>
        <source>From date</source>
        <translation>თარიღიდან</translation>
    </message>
    <message>
        <source>To date</source>
        <translation>თარიღამდე</translation>
    </message>
    <message>
        <source>Short Report</source>
        <translation>მოკლე ანგარიში</translation>
    </message>
    <message>
        <source>Print FM report</source>
        <translation>ფმ ანგარიშის ბეჭდვა</translation>
    </message>
    <message>
        <source>FM report by number</source>
        <translation>ფმ ანგარიში ნომრით</translation>
    </message>
    <message>
        <source>From number</source>
        <translation>ნომრიდან</translation>
    </message>
    <message>
        <source>To number</source>
        <translation>ნომრამდე</translation>
    </message>
    <message>
        <source>Entered or Derived Amount</source>
        <translation>შეტანილი ან გატანილი თანხა</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>თანხა</translation>
    </message>
    <message>
        <source>Entered</source>
        <translation>შეტანა</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>გატანა</translation>
    </message>
    <message>
        <source>Register amount</source>
        <translation>თანხის რეგისტრაცია</translation>
    </message>
    <message>
        <source>Cash Sum</source>
        <translation>ნაღდი თანხა</translation>
    </message>
    <message>
        <source>Entered Sum</source>
        <translation>შეტანილი თანხა</translation>
    </message>
    <message>
        <source>Derived Sum</source>
        <translation>გატანილი თანხა</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>საბოლოო თარიღი საწყის თარიღზე ადრეა.</translation>
    </message>
    <message>
        <source>The end date is before the start date: correct the range.</source>
        <translation>საბოლოო თარიღი საწყისზე ადრეა: შეასწორეთ დიაპაზონი.</translation>
    </message>
    <message>
        <source>Enter the first and the last number of the range.</source>
        <translation>შეიყვანეთ დიაპაზონის პირველი და ბოლო ნომერი.</translation>
    </message>
    <message>
        <source>The last number is below the first: correct the range.</source>
        <translation>ბოლო ნომერი პირველზე ნაკლებია: შეასწორეთ დიაპაზონი.</translation>
    </message>
    <message>
        <source>Enter an amount, such as 12.50.</source>
        <translation>შეიყვანეთ თანხა, მაგალითად 12.50.</translation>
    </message>
    <message>
        <source>A receipt is still open on the device: nothing was printed. Void or close it, then try again.</source>
        <translation>აპარატზე ჯერ კიდევ ღიაა ჩეკი: არაფერი დაიბეჭდა. გააუქმეთ ან დახურეთ იგი და სცადეთ ხელახლა.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>შეცდომა</translation>
    </message>
    <message>
        <source>Device does not respond.</source>
        <translation>აპარატი არ პასუხობს.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>სტატუსი</translation>
    </message>
    <message>
        <source>Out of paper: the device did not finish while Tillor waited. Load paper and look at the printout before you repeat the operation.</source>
        <translation>ქაღალდი გათავდა: აპარატმა ვერ დაასრულა, სანამ Tillor ელოდა. ჩადეთ ქაღალდი და ნახეთ ამონაბეჭდი, სანამ ოპერაციას გაიმეორებთ.</translation>
    </message>
    <message>
        <source>Unknown fiscal device.</source>
        <translation>უცნობი სალარო აპარატი.</translation>
    </message>
    <message>
        <source>Get Info..</source>
        <translation>ინფორმაციის წაკითხვა..</translation>
    </message>
    <message>
        <source>Daily Z Report</source>
        <translation>დღიური Z ანგარიში</translation>
    </message>
    <message>
        <source>Print the daily Z report now? It closes the day and cannot be taken back.</source>
        <translation>დაიბეჭდოს დღიური Z ანგარიში ახლა? ის ხურავს დღეს და მისი გაუქმება შეუძლებელია.</translation>
    </message>
    <message>
        <source>Daily X Report</source>
        <translation>დღიური X ანგარიში</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>PLU ანგარიში</translation>
    </message>
    <message>
        <source>Enter the operator&apos;s password for the operators report.</source>
        <translation>შეიყვანეთ ოპერატორის პაროლი ოპერატორების ანგარიშისთვის.</translation>
    </message>
    <message>
        <source>Operators report cancelled: nothing was sent.</source>
        <translation>ოპერატორების ანგარიში გაუქმდა: არაფერი გაიგზავნა.</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>ოპერატორების ანგარიში</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>პერიოდული ანგარიში</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>შეტანილი თანხა</translation>
    </message>
    <message>
        <source>Derived Amount</source>
        <translation>გატანილი თანხა</translation>
    </message>
</context>
<context>
    <name>SettingsTab</name>
    <message>
        <source>Device Settings</source>
        <translation>აპარატის პარამეტრები</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>აპარატი</translation>
    </message>
    <message>
        <source>Orvik Brio</source>
        <translation>Orvik Brio</translation>
    </message>
    <message>
        <source>Online (Ordinance H-18)</source>
        <translation>ონლაინ (დადგენილება H-18)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>სხვა</translation>
    </message>
    <message>
        <source>COM Port</source>
        <translation>COM პორტი</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>ძებნა</translation>
    </message>
    <message>
        <source>Look for the device on every port and rate</source>
        <translation>აპარატის ძებნა ყველა პორტზე და სიჩქარეზე</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>სიჩქარე</translation>
    </message>
    <message>
        <source>Operator Settings</source>
        <translation>ოპერატორის პარამეტრები</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>ოპერატორი</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>პაროლი</translation>
    </message>
    <message>
        <source>Ask before a Z report</source>
        <translation>დადასტურება Z ანგარიშამდე</translation>
    </message>
    <message>
        <source>Wait for paper [s]</source>
        <translation>ქაღალდის ლოდინი [s]</translation>
    </message>
    <message>
        <source>Files Settings</source>
        <translation>ფაილების პარამეტრები</translation>
    </message>
    <message>
        <source>Command File Name / Folder with Command Files</source>
        <translation>ბრძანებების ფაილის სახელი / საქაღალდე ბრძანებების ფაილებით</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>საქაღალდის არჩევა</translation>
    </message>
    <message>
        <source>Choose File Name</source>
        <translation>ფაილის არჩევა</translation>
    </message>
    <message>
        <source>Command File Options</source>
        <translation>ბრძანებების ფაილი</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>საქაღალდე</translation>
    </message>
    <message>
        <source>Answer File Options</source>
        <translation>პასუხის ფაილი</translation>
    </message>
    <message>
        <source>Answer Type</source>
        <translation>პასუხის ტიპი</translation>
    </message>
    <message>
        <source>Create answer file after command file is completed</source>
        <translation>პასუხის ფაილის შექმნა ბრძანებების ფაილის დასრულების შემდეგ</translation>
    </message>
    <message>
        <source>Answer File Name</source>
        <translation>პასუხის ფაილის სახელი</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>სხვა პარამეტრები</translation>
    </message>
    <message>
        <source>Wait for Application Call</source>
        <translation>პროგრამის გამოძახების ლოდინი</translation>
    </message>
    <message>
        <source>Autostart with Windows</source>
        <translation>ავტოგაშვება Windows-თან ერთად</translation>
    </message>
    <message>
        <source>Process Paper Error by Tillor</source>
        <translation>ქაღალდის შეცდომას ამუშავებს Tillor</translation>
    </message>
    <message>
        <source>Open Drawer automatically </source>
        <translation>ფულის უჯრის ავტოგახსნა </translation>
    </message>
    <message>
        <source>Com. Port is always open</source>
        <translation>COM პორტი ყოველთვის ღიაა</translation>
    </message>
    <message>
        <source>Scan Interval for Cmd File [ms]</source>
        <translation>ფაილის შემოწმების ინტერვალი [მწმ]</translation>
    </message>
    <message>
        <source>Delay before processing Cmd File [ms]</source>
        <translation>დაყოვნება ფაილის დამუშავებამდე [მწმ]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ენა</translation>
    </message>
    <message>
        <source>Device According to Ordinance H-18
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
and newer...</source>
        <translation>აპარატი H-18 დადგენილების შესაბამისად
Orvik Brio Online, Orvik Brio Plus Online
Orvik Nova, Orvik Nova Max
Orvik Tally 10, Orvik Tally 20
და უფრო ახალი...</translation>
    </message>
    <message>
        <source>Start at log-on</source>
        <translation>ავტოგაშვება შესვლისას</translation>
    </message>
    <message>
        <source>Language (applied at once)</source>
        <translation>ენა (გამოიყენება მაშინვე)</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>ფაილის წაშლა</translation>
    </message>
    <message>
        <source>Move to directory</source>
        <translation>საქაღალდეში გადატანა</translation>
    </message>
    <message>
        <source>Fixed File Name</source>
        <translation>ფიქსირებული სახელი</translation>
    </message>
    <message>
        <source>Use Date &amp; Time as File Name</source>
        <translation>თარიღი &amp; დრო ფაილის სახელად</translation>
    </message>
    <message>
        <source>Extended File Name</source>
        <translation>გაფართოებული სახელი</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>კლასიკური</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>შეცდომის კოდი</translation>
    </message>
    <message>
        <source>Status Bytes</source>
        <translation>სტატუსის ბაიტები</translation>
    </message>
    <message>
        <source>Answer File name</source>
        <translation>პასუხის ფაილის სახელი</translation>
    </message>
    <message>
        <source>Answer File directory</source>
        <translation>პასუხის ფაილის საქაღალდე</translation>
    </message>
    <message>
        <source>HTTP interface: off (%1)</source>
        <translation>HTTP ინტერფეისი: გამორთულია (%1)</translation>
    </message>
    <message>
        <source>HTTP interface: off (no address to listen on is set)</source>
        <translation>HTTP ინტერფეისი: გამორთულია (მოსასმენი მისამართი არ არის მითითებული)</translation>
    </message>
    <message>
        <source>HTTP interface: on at http://%1/v1</source>
        <translation>HTTP ინტერფეისი: ჩართულია http://%1/v1 მისამართზე</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source> Operation failed</source>
        <translation> ოპერაცია ვერ შესრულდა</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> კავშირის შეცდომა</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> შეწყვიტა მომხმარებელმა</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> გარჩევის შეცდომა</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> გარჩევის შეცდომა (CS)</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> შეყვანის შეცდომა</translation>
    </message>
    <message>
        <source> Invalid mode</source>
        <translation> არასწორი რეჟიმი</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> განყოფილება არ არის</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> SHA1 შეცდომა</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> არ პასუხობს</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> ფაილის I/O შეცდომა</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> გაგზავნების ლიმიტი</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> წინა ოპერაცია ჯერ კიდევ სრულდება</translation>
    </message>
    <message>
        <source> Virtual COM port removed</source>
        <translation> ვირტუალური COM პორტი მოიხსნა</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> გარჩევის შეცდომა (პასუხში სხვა ბრძანებაა)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> გარჩევის შეცდომა (პასუხში სხვა მიმდევრობაა)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> სტატუსის ბაიტების გარჩევის შეცდომა</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> პროგრამის შეცდომა</translation>
    </message>
    <message>
        <source> Failed to open bon</source>
        <translation> ჩეკი ვერ გაიხსნა</translation>
    </message>
    <message>
        <source> Invalid command</source>
        <translation> არასწორი ბრძანება</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (3)</source>
        <translation>საკომუნიკაციო მოწყობილობა ვერ გაიხსნა: %1 - შეცდომა %2. (3)</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2. (1)</source>
        <translation>საკომუნიკაციო მოწყობილობა ვერ გაიხსნა: %1 - შეცდომა %2. (1)</translation>
    </message>
    <message>
        <source>Not functioning. Plug off and then plug in the USB cable in the USB connector of the device.</source>
        <translation>არ მუშაობს. გამორთეთ და ხელახლა შეაერთეთ USB კაბელი აპარატის USB ბუდეში.</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>საკომუნიკაციო მოწყობილობა ვერ გაიხსნა: %1 - შეცდომა %2 (%3).</translation>
    </message>
    <message>
        <source>Failed to configure communication device: %1.</source>
        <translation>საკომუნიკაციო მოწყობილობის კონფიგურაცია ვერ მოხერხდა: %1.</translation>
    </message>
    <message>
        <source>The previous operation is still running.</source>
        <translation>წინა ოპერაცია ჯერ კიდევ სრულდება.</translation>
    </message>
    <message>
        <source> cannot tell whether it was registered: check the device&apos;s last receipt</source>
        <translation> ვერ ითქმება, დარეგისტრირდა თუ არა: შეამოწმეთ მოწყობილობის ბოლო ჩეკი</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;ჩაკეცვა</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;აღდგენა</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;გასვლა</translation>
    </message>
    <message>
        <source>Tillor.exe</source>
        <translation>Tillor.exe</translation>
    </message>
    <message>
        <source>Device port open</source>
        <translation>აპარატის პორტი ღიაა</translation>
    </message>
    <message>
        <source>Last error at %1: %2</source>
        <translation>ბოლო შეცდომა %1-ზე: %2</translation>
    </message>
</context>
</TS>
