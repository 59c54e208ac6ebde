<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>ConvergenceChartAccessible</name>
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
%2</translation>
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
        <source>Root 2 (Pell)</source>
        <translation>שורש 2 (פל)</translation>
    </message>
    <message>
        <source>Root 3</source>
        <translation>שורש 3</translation>
    </message>
    <message>
        <source>Root 4 (binary)</source>
        <translation>שורש 4 (בינארי)</translation>
    </message>
    <message>
        <source>Root 5</source>
        <translation>שורש 5</translation>
    </message>
    <message>
        <source>Root 6</source>
        <translation>שורש 6</translation>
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
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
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
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
</context>
</TS>
