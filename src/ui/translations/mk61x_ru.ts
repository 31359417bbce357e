<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>core_texts</name>
    <message>
        <source>point during exponent entry</source>
        <translation>точка при наборе порядка</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>деление на ноль</translation>
    </message>
    <message>
        <source>10^X with X above 300</source>
        <translation>10^X при X больше 300</translation>
    </message>
    <message>
        <source>e^X beyond 1E300</source>
        <translation>e^X больше 1E300</translation>
    </message>
    <message>
        <source>lg of a value not above 0</source>
        <translation>lg числа, не большего 0</translation>
    </message>
    <message>
        <source>ln of a value not above 0</source>
        <translation>ln числа, не большего 0</translation>
    </message>
    <message>
        <source>arcsine outside -1..1</source>
        <translation>арксинус вне -1..1</translation>
    </message>
    <message>
        <source>arccosine outside -1..1</source>
        <translation>арккосинус вне -1..1</translation>
    </message>
    <message>
        <source>tangent where the cosine is 0</source>
        <translation>тангенс там, где косинус равен 0</translation>
    </message>
    <message>
        <source>square root of a negative value</source>
        <translation>квадратный корень из отрицательного числа</translation>
    </message>
    <message>
        <source>1/X of 0</source>
        <translation>1/X от 0</translation>
    </message>
    <message>
        <source>X^Y with X not above 0</source>
        <translation>X^Y при X, не большем 0</translation>
    </message>
    <message>
        <source>X^Y beyond 1E300</source>
        <translation>X^Y больше 1E300</translation>
    </message>
    <message>
        <source>minutes or seconds of 60 or more</source>
        <translation>минуты или секунды 60 и больше</translation>
    </message>
    <message>
        <source>a code that always errs</source>
        <translation>команда, которая всегда даёт ошибку</translation>
    </message>
    <message>
        <source>X beyond 1E300 in magnitude</source>
        <translation>X по модулю больше 1E300</translation>
    </message>
    <message>
        <source>X is not a number</source>
        <translation>X — не число</translation>
    </message>
    <message>
        <source>unassigned code with X of 1E300 or more</source>
        <translation>неназначенная команда при X не меньше 1E300</translation>
    </message>
    <message>
        <source>call with a return step of 12000 or more</source>
        <translation>вызов с шагом возврата 12000 или больше</translation>
    </message>
    <message>
        <source>return stack full</source>
        <translation>стек возвратов заполнен</translation>
    </message>
    <message>
        <source>Check found X beyond 1E300</source>
        <translation>Check нашёл X больше 1E300</translation>
    </message>
    <message>
        <source>has more than 200000 lines: more than a program text or a register file of this calculator can use</source>
        <translation>больше 200000 строк: больше, чем может занять текст программы или файл регистров этого калькулятора</translation>
    </message>
    <message>
        <source>is a named pipe (FIFO), not a file</source>
        <translation>это именованный канал (FIFO), а не файл</translation>
    </message>
    <message>
        <source>is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>no label «%1» is defined: the jump goes to step %2</source>
        <translation>метка «%1» нигде не задана: переход идёт на шаг %2</translation>
    </message>
    <message>
        <source>the step «%1» is not a number: the jump goes to step %2</source>
        <translation>шаг «%1» — не число: переход идёт на шаг %2</translation>
    </message>
    <message>
        <source>step %1 is beyond the program memory: the jump goes to step %2</source>
        <translation>шаг %1 лежит за памятью программ: переход идёт на шаг %2</translation>
    </message>
    <message>
        <source>step %1 is taken for the label «%2» on line %3: the jump goes to step %4</source>
        <translation>шаг %1 принят за метку «%2» в строке %3: переход идёт на шаг %4</translation>
    </message>
    <message>
        <source>%1 takes an operand, but none is written after it</source>
        <translation>%1 требует операнда, но после него ничего не написано</translation>
    </message>
    <message>
        <source>the register «%1» is not a number: it reads as register R%2</source>
        <translation>регистр «%1» — не число: читается как регистр R%2</translation>
    </message>
    <message>
        <source>register R%1 is beyond the registers: it reads as register R%2</source>
        <translation>регистр R%1 лежит за регистрами: читается как регистр R%2</translation>
    </message>
    <message>
        <source>the label «%1» is defined again (first on line %2): jumps to it go to this line</source>
        <translation>метка «%1» задана ещё раз (впервые в строке %2): переходы на неё идут на эту строку</translation>
    </message>
    <message>
        <source>«%1» is read as %2 from its part «%3»</source>
        <translation>«%1» прочитано как %2 по своей части «%3»</translation>
    </message>
    <message>
        <source>«%1» matches no key: read as the hexadecimal code %2</source>
        <translation>«%1» не совпадает ни с одной клавишей: прочитано как шестнадцатеричный код %2</translation>
    </message>
    <message>
        <source>«%1» matches no key: read as code 00</source>
        <translation>«%1» не совпадает ни с одной клавишей: прочитано как код 00</translation>
    </message>
    <message>
        <source>«%1» mixes Latin and Cyrillic letters: read as %2, but «%3» would be %4</source>
        <translation>в «%1» смешаны латинские и русские буквы: прочитано как %2, а «%3» было бы %4</translation>
    </message>
    <message>
        <source>the number «%1» has a space inside: the space is keyed as 0, giving %2</source>
        <translation>в числе «%1» есть пробел: он набирается как 0, и получается %2</translation>
    </message>
    <message>
        <source>characters without a Windows-1251 form: %1, each read as «¤», which matches no key</source>
        <translation>символов, которых нет в Windows-1251: %1; каждый прочитан как «¤», а он не совпадает ни с одной клавишей</translation>
    </message>
    <message>
        <source>a NUL byte at offset %1 ends the text: the %2 bytes from it to the end of the file are not read</source>
        <translation>байт NUL по смещению %1 заканчивает текст: байты от него до конца файла (%2) не прочитаны</translation>
    </message>
    <message>
        <source>%1 more warnings on later lines are not told</source>
        <translation>ещё предупреждений в следующих строках: %1, они не показаны</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>не открывается для чтения</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>is larger than 16 MB</source>
        <translation>больше 16 МБ</translation>
    </message>
    <message>
        <source>the file would grow past the size allowed</source>
        <translation>файл стал бы больше допустимого размера</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>на диске не осталось места</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет прав доступа</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the disk failed to read or write</source>
        <translation>ошибка чтения или записи диска</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>the line is named «%1», but it is the line of register %2: its value goes into R%3</source>
        <translation>строка названа «%1», но это строка регистра %2: её значение попадает в R%3</translation>
    </message>
    <message>
        <source>the value «%1» is not a number: R%2 reads it as %3</source>
        <translation>значение «%1» не число: R%2 читает его как %3</translation>
    </message>
</context>
<context>
    <name>editor_file</name>
    <message>
        <source>%1: line %2 has more than %3 characters: the editor cannot show it.

Nothing was loaded; the editor is as it was.</source>
        <translation>%1: в строке %2 больше %3 символов: редактор не может её показать.

Ничего не загружено; редактор остался прежним.</translation>
    </message>
    <message>
        <source>%1: %2.

Nothing was loaded; the editor is as it was.</source>
        <translation>%1: %2.

Ничего не загружено; редактор остался прежним.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n character(s) that Windows-1251 cannot hold were read as &quot;¤&quot;.</source>
        <translation>
            <numerusform>%1: %n символ, которого нет в кодировке Windows-1251, прочитан как «¤».</numerusform>
            <numerusform>%1: %n символа, которых нет в кодировке Windows-1251, прочитаны как «¤».</numerusform>
            <numerusform>%1: %n символов, которых нет в кодировке Windows-1251, прочитаны как «¤».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n character(s) that Windows-1251 cannot hold were saved as &quot;¤&quot;.</source>
        <translation>
            <numerusform>%1: %n символ, которого нет в кодировке Windows-1251, сохранён как «¤».</numerusform>
            <numerusform>%1: %n символа, которых нет в кодировке Windows-1251, сохранены как «¤».</numerusform>
            <numerusform>%1: %n символов, которых нет в кодировке Windows-1251, сохранены как «¤».</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: a NUL byte at offset %2 (line %3) ends the text: the %4 bytes from it to the end of the file were not loaded.</source>
        <translation>%1: байт NUL по смещению %2 (строка %3) заканчивает текст: байты от него до конца файла (%4) не загружены.</translation>
    </message>
</context>
<context>
    <name>file_write</name>
    <message>
        <source>%1: %2.

The text was not saved; the file is as it was.</source>
        <translation>%1: %2.

Текст не сохранён; файл остался прежним.</translation>
    </message>
    <message>
        <source>%1: %2.

The folder takes no new file, so the file was written in place. The writing failed, and the file&apos;s old content has been put back: the file is as it was. The text was not saved.</source>
        <translation>%1: %2.

В папке нельзя создать новый файл, поэтому файл записывался на месте. Запись не удалась, и прежнее содержимое файла возвращено: файл остался прежним. Текст не сохранён.</translation>
    </message>
    <message>
        <source>%1: %2.

The folder takes no new file, so the file was written in place. The writing failed, and putting the file&apos;s old content back failed too (%3). The file is damaged.

The text is still in the editor: save it under another name in a folder you can write to, such as %4.</source>
        <translation>%1: %2.

В папке нельзя создать новый файл, поэтому файл записывался на месте. Запись не удалась, и вернуть прежнее содержимое файла тоже не удалось (%3). Файл повреждён.

Текст по-прежнему в редакторе: сохраните его под другим именем в папку, доступную для записи, например %4.</translation>
    </message>
    <message>
        <source>%1: %2.

The text was not saved; no file was made.</source>
        <translation>%1: %2.

Текст не сохранён; файл не создан.</translation>
    </message>
</context>
<context>
    <name>partly_read_files</name>
    <message>
        <source>%1 was read only up to byte %2: a NUL byte there ends its text, and the %3 bytes from it to the end of the file were never loaded.

Saving writes the editor&apos;s text over the whole file, and those %3 bytes will be lost. Save all the same?</source>
        <translation>%1 прочитан только до байта %2: там байт NUL заканчивает его текст, а байты от него до конца файла (%3) так и не были загружены.

Сохранение запишет текст редактора на место всего файла, и эти байты (%3) пропадут. Всё равно сохранить?</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::CalculatorView</name>
    <message>
        <source>%1 at step %2 (%3 %4)</source>
        <translation>%1 в шаге %2 (%3 %4)</translation>
    </message>
    <message>
        <source>Storing the program: line %1 of %2</source>
        <translation>Сохранение программы: строка %1 из %2</translation>
    </message>
</context>
<context>
    <name>editor_marks</name>
    <message numerus="yes">
        <source>Warnings: %n (the lines are underlined in the editor)</source>
        <translation>
            <numerusform>%n предупреждение (строки подчёркнуты в редакторе)</numerusform>
            <numerusform>%n предупреждения (строки подчёркнуты в редакторе)</numerusform>
            <numerusform>%n предупреждений (строки подчёркнуты в редакторе)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>engine_transfers</name>
    <message>
        <source>The program text makes more than %1 steps: more than a program of this calculator can use. Nothing was stored.</source>
        <translation>Текст программы даёт больше %1 шагов: больше, чем может занять программа этого калькулятора. Ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>listing_marks</name>
    <message>
        <source>Breakpoint: a run stops before this step (F9 removes it)</source>
        <translation>Точка останова: счёт останавливается перед этим шагом (F9 снимает её)</translation>
    </message>
    <message>
        <source>Breakpoint with the condition %1: a run stops before this step while it holds (F9 removes it)</source>
        <translation>Точка останова с условием %1: счёт останавливается перед этим шагом, пока оно выполняется (F9 снимает её)</translation>
    </message>
    <message>
        <source>Watch on R%1: a run stops after a code that changes it</source>
        <translation>Слежение за R%1: счёт останавливается после кода, изменившего его</translation>
    </message>
</context>
<context>
    <name>stop_texts</name>
    <message>
        <source> (line %1)</source>
        <translation> (строка %1)</translation>
    </message>
    <message>
        <source>Breakpoint: step %1</source>
        <translation>Точка останова: шаг %1</translation>
    </message>
    <message>
        <source>The condition %1 holds: step %2</source>
        <translation>Выполнено условие %1: шаг %2</translation>
    </message>
    <message>
        <source>R%1 changed; next step %2</source>
        <translation>Изменился R%1; следующий шаг %2</translation>
    </message>
    <message>
        <source>Ran to step %1</source>
        <translation>Дошли до шага %1</translation>
    </message>
    <message>
        <source>Returned from the subroutine: step %1</source>
        <translation>Возврат из подпрограммы: шаг %1</translation>
    </message>
    <message>
        <source>Error: %1 at step %2</source>
        <translation>Ошибка: %1 в шаге %2</translation>
    </message>
    <message>
        <source>The program stopped; next step %1</source>
        <translation>Программа остановилась; следующий шаг %1</translation>
    </message>
    <message>
        <source>One step done; next step %1</source>
        <translation>Шаг выполнен; следующий шаг %1</translation>
    </message>
    <message>
        <source>Halted; next step %1</source>
        <translation>Прервано; следующий шаг %1</translation>
    </message>
    <message numerus="yes">
        <source>Stepped back to step %1; %n more code(s) kept</source>
        <translation>
            <numerusform>Шаг назад, к шагу %1; в истории ещё %n код</numerusform>
            <numerusform>Шаг назад, к шагу %1; в истории ещё %n кода</numerusform>
            <numerusform>Шаг назад, к шагу %1; в истории ещё %n кодов</numerusform>
        </translation>
    </message>
    <message>
        <source>No executed code is kept to step back to</source>
        <translation>В истории нет выполненных кодов: шагать назад некуда</translation>
    </message>
    <message>
        <source>The step history is off: switch it on to step back</source>
        <translation>История шагов выключена: включите её, чтобы шагать назад</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::DebuggerWindow</name>
    <message>
        <source>Step history (Shift+F10 steps back)</source>
        <translation>История шагов (Shift+F10 — шаг назад)</translation>
    </message>
    <message>
        <source>Paper tape</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation>Отладчик</translation>
    </message>
    <message>
        <source>Keeps the last 100 000 executed codes (at most 16 MB) so that Shift+F10 can take them back one by one</source>
        <translation>Хранит последние 100 000 выполненных кодов (не больше 16 МБ), чтобы Shift+F10 отменял их по одному</translation>
    </message>
    <message>
        <source>Prints every executed step on the tape below while it is on; past 10 000 lines the tape keeps the newest</source>
        <translation>Пока включена, печатает на ленте каждый выполненный шаг; сверх 10 000 строк лента хранит последние</translation>
    </message>
    <message>
        <source>F5 continue · F9 breakpoint · F10 step over · F11 step into · Shift+F11 step out · Ctrl+F10 run to the selected line · Shift+F10 step back</source>
        <translation>F5 — продолжить · F9 — точка останова · F10 — шаг с обходом подпрограмм · F11 — шаг с заходом · Shift+F11 — выйти из подпрограммы · Ctrl+F10 — до выбранной строки · Shift+F10 — шаг назад</translation>
    </message>
    <message numerus="yes">
        <source>Kept: %n code(s)</source>
        <translation>
            <numerusform>В истории: %n код</numerusform>
            <numerusform>В истории: %n кода</numerusform>
            <numerusform>В истории: %n кодов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mk61x::ui::PaperTape</name>
    <message>
        <source>Tape</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Save the tape</source>
        <translation>Сохранение ленты</translation>
    </message>
    <message>
        <source>Text (*.txt)|*.txt|All|*.*</source>
        <translation>Текст (*.txt)|*.txt|Все|*.*</translation>
    </message>
    <message>
        <source>Older lines let go: %1</source>
        <translation>Старых строк не хранится: %1</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::ListingMenu</name>
    <message>
        <source>Debugger</source>
        <translation>Отладчик</translation>
    </message>
    <message>
        <source>Breakpoint	F9</source>
        <translation>Точка останова	F9</translation>
    </message>
    <message>
        <source>Condition...</source>
        <translation>Условие...</translation>
    </message>
    <message>
        <source>Watch a register...</source>
        <translation>Следить за регистром...</translation>
    </message>
    <message>
        <source>Run to this line	Ctrl+F10</source>
        <translation>До этой строки	Ctrl+F10</translation>
    </message>
    <message>
        <source>Debugger window</source>
        <translation>Окно отладчика</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Step %1 stops a run while this holds (X, Y or R0-R9, Ra-Re, R15-R1200; = != ≠ &lt; &lt;= &gt; &gt;=; a number), e.g. X=0, R5&gt;100, Rb&lt;=1E-3; empty: always</source>
        <translation>Шаг %1 останавливает счёт, пока выполняется условие (X, Y или R0-R9, Ra-Re, R15-R1200; = != ≠ &lt; &lt;= &gt; &gt;=; число), например X=0, R5&gt;100, Rb&lt;=1E-3; пусто — всегда</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no condition: VALUE OP NUMBER, as X=0, R5&gt;100 or Rb&lt;=1E-3</source>
        <translation>«%1» — не условие: нужно ЗНАЧЕНИЕ ЗНАК ЧИСЛО, как X=0, R5&gt;100 или Rb&lt;=1E-3</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <source>A run stops right after a code that changes this register (R0-R9, Ra-Re, R15-R1200); a register watched already is watched no longer</source>
        <translation>Счёт останавливается сразу после кода, изменившего этот регистр (R0-R9, Ra-Re, R15-R1200); за регистром, за которым уже следят, следить перестают</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no register: R0-R9, Ra-Re or R15-R1200</source>
        <translation>«%1» — не регистр: нужен R0-R9, Ra-Re или R15-R1200</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::Keypad</name>
    <message>
        <source>Keys</source>
        <translation>Клав.</translation>
    </message>
    <message>
        <source>The calculator&apos;s keypad (Ctrl+Shift+K)</source>
        <translation>Клавиатура калькулятора (Ctrl+Shift+K)</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::KeypadWindow</name>
    <message>
        <source>mk61x keypad</source>
        <translation>mk61x: клавиатура</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>The computer&apos;s keys of the calculator&apos;s keys (also while Ctrl is held)</source>
        <translation>Клавиши компьютера для клавиш калькулятора (видны и пока нажат Ctrl)</translation>
    </message>
    <message>
        <source>While this window has the focus, the computer&apos;s keyboard presses the keys: the digits, &quot;.&quot; and &quot;,&quot;, + - * /, Enter for В↑, Backspace for Cx, and the letters shown over the keys (the same keys of the Russian layout do too).
Widened operands: F after the key that takes the operand, then the digits and В↑: x→П F 1 5 В↑ stores into register 15, БП F 1 2 0 0 0 В↑ goes to step 12000.
Codes without a key: K F and two hexadecimal digits, keyed as 0-9 and . /-/ ВП Cx В↑ F for A-F: K F 5 F Output, K F 3 ВП Input, K F 2 F Number, K F 3 F Round, K F 3 В↑ y-&gt;x, K F F 0 Check, K F 1 F Bx2. A code that takes an operand then takes its digits and В↑.</source>
        <translation>Пока это окно в фокусе, клавиатура компьютера нажимает клавиши калькулятора: цифры, «.» и «,», + - * /, Enter - В↑, Backspace - Cx, и буквы, показанные на клавишах (те же клавиши в русской раскладке тоже).
Расширенные операнды: F после клавиши, ждущей операнд, затем цифры и В↑: x→П F 1 5 В↑ записывает в регистр 15, БП F 1 2 0 0 0 В↑ переходит на шаг 12000.
Команды без своей клавиши: K F и две шестнадцатеричные цифры, набранные как 0-9 и . /-/ ВП Cx В↑ F вместо A-F: K F 5 F - Output, K F 3 ВП - Input, K F 2 F - Number, K F 3 F - Round, K F 3 В↑ - y-&gt;x, K F F 0 - Check, K F 1 F - Bx2. Команда с операндом затем ждёт его цифры и В↑.</translation>
    </message>
</context>
<context>
    <name>key_faces</name>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Bksp</source>
        <translation>Забой</translation>
    </message>
</context>
<context>
    <name>window_caption_texts</name>
    <message>
        <source>mk61x[*] — MK-61 programmable calculator, version %1, %2</source>
        <translation>mk61x[*] — программируемый калькулятор МК-61, версия %1, %2</translation>
    </message>
    <message>
        <source>%1[*] — mk61x, MK-61 programmable calculator, version %2, %3</source>
        <translation>%1[*] — mk61x, программируемый калькулятор МК-61, версия %2, %3</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::StatusLine</name>
    <message>
        <source>Breakpoint before step %1: С/П goes on from there</source>
        <translation>Точка останова перед шагом %1: С/П продолжит счёт</translation>
    </message>
    <message>
        <source>Halted before step %1: С/П goes on from there</source>
        <translation>Остановлено перед шагом %1: С/П продолжит счёт</translation>
    </message>
    <message>
        <source>Step %1 is past the program&apos;s end: only С/П ran</source>
        <translation>Шаг %1 за концом программы: выполнен только С/П</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::SessionKeeper</name>
    <message>
        <source>The session could not be read (%1): it is kept as %2, and the window starts afresh.</source>
        <translation>Сеанс не прочитан (%1): он сохранён как %2, окно начато заново.</translation>
    </message>
    <message>
        <source>The session cannot be written (%1): what changes now is not kept.</source>
        <translation>Сеанс не записывается (%1): изменения не сохраняются.</translation>
    </message>
</context>
<context>
    <name>mk61x::ui::SessionMenu</name>
    <message>
        <source>Save the session to a file...</source>
        <translation>Сохранить сеанс в файл...</translation>
    </message>
    <message>
        <source>Load a session from a file...</source>
        <translation>Загрузить сеанс из файла...</translation>
    </message>
    <message>
        <source>Save the session...</source>
        <translation>Сохранение сеанса</translation>
    </message>
    <message>
        <source>Load a session...</source>
        <translation>Загрузка сеанса</translation>
    </message>
    <message>
        <source>%1: %2.

The session was not saved.</source>
        <translation>%1: %2.

Сеанс не сохранён.</translation>
    </message>
    <message>
        <source>%1: %2.

Nothing was loaded; the window is as it was.</source>
        <translation>%1: %2.

Ничего не загружено; окно осталось прежним.</translation>
    </message>
</context>
</TS>
