<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>ChartTips</name>
    <message>
        <source>
Row %1
Ratio: %2
Correct decimals: %3</source>
        <translation>
שורה %1
יחס: %2
ספרות עשרוניות נכונות: %3</translation>
    </message>
    <message>
        <source>
Row %1 is the row cap: the row was removed and the sequence stops here.</source>
        <translation>
שורה %1 היא תקרת השורות: השורה הוסרה והרצף נעצר כאן.</translation>
    </message>
    <message>
        <source>
The term of row %1 overflowed to a negative value: the row was removed and the sequence stops here.</source>
        <translation>
האיבר של שורה %1 גלש לערך שלילי: השורה הוסרה והרצף נעצר כאן.</translation>
    </message>
    <message>
        <source>
The calculation of row %1 failed: %2</source>
        <translation>
החישוב של שורה %1 נכשל: %2</translation>
    </message>
    <message>
        <source>Row in the list</source>
        <translation>שורה ברשימה</translation>
    </message>
    <message>
        <source>Correct decimals</source>
        <translation>ספרות עשרוניות נכונות</translation>
    </message>
    <message>
        <source>Start values: %1 and %2   ·   decimal separator: &quot;%3&quot;   ·   listed: %4</source>
        <translation>ערכי התחלה: %1 ו־%2   ·   מפריד עשרוני: &quot;%3&quot;   ·   ברשימה: %4</translation>
    </message>
    <message>
        <source>The list is empty: choose a sequence in the menu &quot;Sequence terms&quot;.</source>
        <translation>הרשימה ריקה: בחרו רצף בתפריט &quot;מצע איברים&quot;.</translation>
    </message>
    <message>
        <source>Vertical axis: correct decimals – how many of the nineteen digits after the separator in the ratio&apos;s text agree, from the first on, with the exact decimal expansion of the limit.</source>
        <translation>ציר אנכי: ספרות עשרוניות נכונות – כמה מתשע־עשרה הספרות שאחרי המפריד בטקסט היחס זהות, מהראשונה והלאה, לפיתוח העשרוני המדויק של הגבול.</translation>
    </message>
    <message>
        <source>Horizontal axis: %1.</source>
        <translation>ציר אופקי: %1.</translation>
    </message>
    <message>
        <source> bold, the listed sequence</source>
        <translation> מודגש, הרצף שברשימה</translation>
    </message>
    <message>
        <source>, %1 points. </source>
        <translation>, %1 נקודות. </translation>
    </message>
    <message>
        <source>Right and Left arrows: the next or previous point of the sequence. Down and Up arrows: the next or previous sequence of the legend. Home and End: the start and the end of the sequence. Page Down and Page Up: ten rows forward or back.</source>
        <translation>חץ ימינה ושמאלה: הנקודה הבאה או הקודמת ברצף. חץ למטה ולמעלה: הרצף הבא או הקודם במקרא. Home ו־End: תחילת הרצף וסופו. Page Down ו־Page Up: עשר שורות קדימה או אחורה.</translation>
    </message>
    <message>
        <source>Listed: %1, from %2 and %3.</source>
        <translation>ברשימה: %1, מ־%2 ו־%3.</translation>
    </message>
    <message>
        <source> Cursor: %1.</source>
        <translation> הסמן: %1.</translation>
    </message>
    <message>
        <source> The arrows move the cursor, Enter reads the whole chart.</source>
        <translation> החצים מזיזים את הסמן, Enter מקריא את כל הגרף.</translation>
    </message>
</context>
<context>
    <name>ConvergenceWindow</name>
    <message>
        <source>Convergence chart</source>
        <translation>גרף התכנסות</translation>
    </message>
    <message>
        <source>Copy as picture</source>
        <translation>העתק כתמונה</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <translation>שמור כ־PNG…</translation>
    </message>
    <message>
        <source>Save as SVG…</source>
        <translation>שמור כ־SVG…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>הדפסה…</translation>
    </message>
    <message>
        <source>Save the chart as %1</source>
        <translation>שמירת הגרף כ־%1</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Cannot save the file %1.
%2</source>
        <translation>לא ניתן לשמור את הקובץ %1.
‏%2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
</context>
<context>
    <name>KindPresentation</name>
    <message>
        <source>Phi (Fibonacci)</source>
        <translation>פי (פיבונאצי)</translation>
    </message>
    <message>
        <source>Solid line</source>
        <translation>קו רציף</translation>
    </message>
    <message>
        <source>Root 2 (Pell)</source>
        <translation>שורש 2 (פל)</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>קו מקווקו</translation>
    </message>
    <message>
        <source>Root 3</source>
        <translation>שורש 3</translation>
    </message>
    <message>
        <source>Dotted line</source>
        <translation>קו מנוקד</translation>
    </message>
    <message>
        <source>Root 4 (binary)</source>
        <translation>שורש 4 (בינארי)</translation>
    </message>
    <message>
        <source>Dash and dot line</source>
        <translation>קו של מקף ונקודה</translation>
    </message>
    <message>
        <source>Root 5</source>
        <translation>שורש 5</translation>
    </message>
    <message>
        <source>Dash and two dots line</source>
        <translation>קו של מקף ושתי נקודות</translation>
    </message>
    <message>
        <source>Root 6</source>
        <translation>שורש 6</translation>
    </message>
    <message>
        <source>Long dashes line</source>
        <translation>קו של מקפים ארוכים</translation>
    </message>
</context>
<context>
    <name>ListPrintout</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>עמוד %1 מתוך %2</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>%1 is not a regular file (a pipe, a device or a link to a file that does not exist).
Choose another name.</source>
        <translation>⁦%1⁩ אינו קובץ רגיל (צינור, התקן או קישור לקובץ שאינו קיים).
בחרו שם אחר.</translation>
    </message>
    <message>
        <source>Left: </source>
        <translation>שמאל: </translation>
    </message>
    <message>
        <source>Right: </source>
        <translation>ימין: </translation>
    </message>
    <message>
        <source>Top: </source>
        <translation>למעלה: </translation>
    </message>
    <message>
        <source>Bottom: </source>
        <translation>למטה: </translation>
    </message>
    <message>
        <source>Margins, </source>
        <translation>שוליים, </translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Could not make the PDF document</source>
        <translation>לא ניתן היה ליצור את מסמך ה־PDF</translation>
    </message>
    <message>
        <source>Could not finish the PDF document</source>
        <translation>לא ניתן היה להשלים את מסמך ה־PDF</translation>
    </message>
    <message>
        <source>Cannot print.
%1</source>
        <translation>לא ניתן להדפיס.
‏%1</translation>
    </message>
    <message>
        <source>Cannot print on the printer %1.</source>
        <translation>לא ניתן להדפיס במדפסת %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ResultListAccessible</name>
    <message>
        <source>Row %1, </source>
        <translation>שורה %1, </translation>
    </message>
</context>
<context>
    <name>ResultListView</name>
    <message>
        <source>No rows</source>
        <translation>אין שורות</translation>
    </message>
    <message>
        <source>One row</source>
        <translation>שורה אחת</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 שורות</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Sequence terms (Fibonacci - phi)</source>
        <translation>מצע איברים (פיבונצ&apos;י - פי)</translation>
    </message>
    <message>
        <source>Sequence terms (Pell: root 2)</source>
        <translation>מצע איברים (פל :שורש 2)</translation>
    </message>
    <message>
        <source>Sequence terms (root 3)</source>
        <translation>מצע איברים (שורש 3)</translation>
    </message>
    <message>
        <source>Sequence terms (root 4: binary)</source>
        <translation>מצע איברים (שורש 4:בינארי)</translation>
    </message>
    <message>
        <source>Sequence terms (root 5)</source>
        <translation>מצע איברים (שורש 5)</translation>
    </message>
    <message>
        <source>Sequence terms (root 6)</source>
        <translation>מצע איברים (שורש 6)</translation>
    </message>
</context>
<context>
    <name>SecondaryWindow</name>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>SuggestedName</name>
    <message>
        <source>%1 — first term %2, second term %3</source>
        <translation>%1 — האיבר הראשון %2, האיבר השני %3</translation>
    </message>
</context>
<context>
    <name>SvgWriter</name>
    <message>
        <source>Could not draw the chart as SVG</source>
        <translation>לא ניתן היה לצייר את הגרף כ־SVG</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Convergence chart</source>
        <translation>גרף התכנסות</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Copy the ratio</source>
        <translation>העתק את היחס</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>בחר הכל</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>שמור כ־CSV…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>הדפסה…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Save the results as CSV</source>
        <translation>שמירת התוצאות כ־CSV</translation>
    </message>
    <message>
        <source>Dynamic growth ratio calculation</source>
        <translation>חישוב יחסי גדילה דינאמיים</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>תוצאות</translation>
    </message>
    <message>
        <source>The first term of the sequence</source>
        <translation>האיבר הראשון ברצף</translation>
    </message>
    <message>
        <source>The second term of the sequence</source>
        <translation>האיבר השני ברצף</translation>
    </message>
    <message>
        <source>Start sequence:</source>
        <translation>התחל רצף:</translation>
    </message>
    <message>
        <source>© All rights reserved to the Morvane developers</source>
        <translation>© כל הזכויות שמורות למפתחי Morvane</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>תפריט ראשי</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>פעולות</translation>
    </message>
    <message>
        <source>Clear results</source>
        <translation>נקה תוצאות</translation>
    </message>
    <message>
        <source>Sequence terms</source>
        <translation>מצע איברים</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
</context>
</TS>
