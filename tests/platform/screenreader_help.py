"""Opens a program's help through AT-SPI, as a screen reader user does (the Help button's press
action), and reads the page as a screen reader reads it: the window, the document in it, the
new page's text as its change is told, the text line by line at offsets, a caret it sets and
the caret the program then reports. Run by
tests/dialog/screenreader_dialog.sh inside its own D-Bus session and X display, for the exam
(SCREENREADER_PROGRAM unset, in English) or for the composer in German."""
import os
import sys
import unicodedata

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'exam'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'dialog'))
from screenreader_dialog import (FAILURES, PROGRAM, check, find_window,  # noqa: E402
                                 listening, shown, verdict)
from screenreader_exam import press, pump, pump_until  # noqa: E402

# What each program's help reads: its window, its Help button, the page's title, and lines
# of the page (a heading, table rows with their cells parted by a tab).
PAGES = {
    'QuizzanE': {
        'window': 'Quizzano Exam',
        'help': 'Help',
        'title': 'Taking a test in Quizzano Exam',
        'lines': ['Keyboard', 'Page Up, Up arrow, Right arrow\tNext question',
                  'Ctrl+N\tOpen another test', 'In the name prompt', 'Enter\tOK'],
    },
    'QuizzanC': {
        'window': 'Quizzano Compose',
        'help': 'Hilfe',
        'title': 'Quizzano Compose - Einen Test schreiben',
        'lines': ['Tastatur', 'Tasten\tWirkung',
                  'Strg+N\tNeuer Test (fragt zuerst, wenn Ihr Test ungespeicherte Änderungen '
                  'hat)'],
    },
}

CARETS = []
INSERTED = []


def caret_moved(event):
    try:
        CARETS.append((event.source.getRoleName(), event.detail1))
    except Exception:  # a node gone before its event is read
        pass


def text_inserted(event):
    try:
        if event.source.getRoleName() == 'document frame':
            INSERTED.append((event.detail1, event.detail2, event.any_data))
    except Exception:
        pass


def hidden_character(c):
    """A character a reader must not be handed: the document's frame markers and other
    noncharacters, paragraph and line separators, private use, an object's place."""
    return (0xfdd0 <= ord(c) <= 0xfdef or c in '\u2028\u2029\ufffc\ufffe\uffff'
            or unicodedata.category(c) == 'Co')


def answer_name_prompt():
    prompt = find_window('Quizzano Exam', 'dialog')
    if prompt is None:
        return False
    ok = [n for n in shown(prompt) if n.getRoleName() == 'push button' and n.name == 'OK']
    if ok:
        press(ok[0], 'Press')
    return bool(ok)


def read_page(expected):
    window = find_window(expected['title'], 'frame')
    if window is None:
        return f'the help window "{expected["title"]}" is not on the bus'
    documents = [n for n in shown(window) if n.getRoleName() == 'document frame']
    if len(documents) != 1:
        return f'the help window holds no one document: {[(n.getRoleName(), n.name) for n in shown(window)]}'
    document = documents[0]
    check(document.name == expected['title'], f'the document is named "{document.name}"')
    state = document.getState()
    check(state.contains(pyatspi.STATE_READ_ONLY) and not state.contains(pyatspi.STATE_EDITABLE),
          'the document is not read-only')
    check(state.contains(pyatspi.STATE_FOCUSED), 'the document does not have the keyboard')
    text = document.queryText()
    whole = text.getText(0, -1)
    check(len(whole) == text.characterCount,
          f'{len(whole)} characters read, {text.characterCount} counted')
    hidden = sorted({f'U+{ord(c):04X}' for c in whole if hidden_character(c)})
    check(not hidden, f'the text holds {hidden}')
    # The new page told as inserted text: what is then read at those offsets, no markers.
    pump_until(lambda: INSERTED, 10)
    check(INSERTED, 'the new page was not told')
    for start, length, inserted in INSERTED:
        check(isinstance(inserted, str) and len(inserted) == length
              and inserted == whole[start:start + length],
              f'the page was told as {inserted[:80]!r}... at {start}, {length} characters')

    for line in expected['lines']:
        at = whole.find(line + '\n')
        check(at >= 0, f'"{line}" is not a line of its own: {whole!r}')
        if at < 0:
            continue
        read, start, end = text.getTextAtOffset(at + 1, pyatspi.TEXT_BOUNDARY_LINE_START)
        check((read, start) == (line + '\n', at),
              f'the line at {at + 1} reads {read!r} from {start}, not "{line}" from {at}')

    # A caret set where a row's second cell begins is reported there, and the line at the
    # reported caret is the row.
    row = expected['lines'][-1]
    at = whole.find(row + '\n')
    if at >= 0:
        cell = at + row.index('\t') + 1
        CARETS.clear()
        check(text.setCaretOffset(cell), 'the caret cannot be set')
        check(text.caretOffset == cell, f'the caret is at {text.caretOffset}, not {cell}')
        told = pump_until(lambda: ('document frame', cell) in CARETS, 10)
        check(told, f'the caret set at {cell} was told as {CARETS}')
        read, start, end = text.getTextAtOffset(text.caretOffset,
                                                pyatspi.TEXT_BOUNDARY_LINE_START)
        check(read == row + '\n', f'the line at the caret reads {read!r}')
    return None


def main():
    expected = PAGES[PROGRAM]
    pyatspi.Registry.registerEventListener(caret_moved, 'object:text-caret-moved')
    pyatspi.Registry.registerEventListener(text_inserted, 'object:text-changed:insert')
    pump(0.5)
    listening()
    if PROGRAM == 'QuizzanE' and not answer_name_prompt():
        print('FAIL: the name prompt is not on the bus')
        return 1
    window = find_window(expected['window'], 'frame')
    if window is None:
        print(f'FAIL: the window "{expected["window"]}" is not on the bus')
        return 1
    buttons = [n for n in shown(window)
               if n.getRoleName() == 'push button' and n.name == expected['help']]
    if len(buttons) != 1:
        print(f'FAIL: the window has no one push button "{expected["help"]}"')
        return 1
    press(buttons[0], 'Press')
    problem = read_page(expected)
    if problem:
        FAILURES.append(problem)

    return verdict(f'{PROGRAM}\'s help "{expected["title"]}" read line by line')


if __name__ == '__main__':
    sys.exit(main())
