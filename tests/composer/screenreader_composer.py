"""What a screen reader hears of the composer, through AT-SPI: the test opened with its password,
then Ctrl+S, Ctrl+N, Ctrl+T, Ctrl+O and F10 typed as an author types them. Each message of a
command ("File saved successfully.", "Noting to Preview") is announced once, by the status bar
that shows it; a refusal of the points editor is told by the editor with the focus, not
announced as well. The test file dialog comes as a reader expects: the composer's window is not
announced active on the way, and nothing inside the dialog is told to have the focus before the
dialog is active; the window stays active while its menu is open. Run by
tests/dialog/screenreader_dialog.sh inside its own D-Bus session and X display, with
SCREENREADER_PROGRAM=QuizzanC and geography.tst."""
import os
import shutil
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'exam'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'dialog'))
from screenreader_dialog import (FAILURES, check, find_window, listening, shown,  # noqa: E402
                                 verdict)
from screenreader_exam import press, pump, pump_until  # noqa: E402

ANNOUNCED = []
DESCRIBED = []
# Focus and window changes as a reader hears them: (event, role, name).
MOVES = []


def heard(event):
    try:
        if event.type.startswith('object:announcement'):
            ANNOUNCED.append((event.source.getRoleName(), event.source.name, event.any_data))
        elif event.type.startswith('window:') or (
                event.type.startswith('object:state-changed:focused') and event.detail1):
            MOVES.append((event.type, event.source.getRoleName(), event.source.name))
        elif event.type.startswith('object:property-change:accessible-description'):
            DESCRIBED.append((event.source.getRoleName(), event.source.name,
                              event.source.description,
                              event.source.getState().contains(pyatspi.STATE_FOCUSED)))
    except Exception:  # a node gone before its event is read
        pass


def keys(*names):
    """Typed into the composer's window, as the author types them."""
    for name in names:
        subprocess.run(['xdotool', 'key', '--clearmodifiers', name], check=False)


def announced_after(count, *names, until=None):
    """The announcements that typing names brings, once they have stopped coming: after the
    first, or once until() holds."""
    keys(*names)
    pump_until(until or (lambda: len(ANNOUNCED) > count), 10)
    # More would come within this time; the one expected has come already.
    pump(1.5)
    return ANNOUNCED[count:]


def main():
    if shutil.which('xdotool') is None:
        print('SKIP: xdotool is not installed')
        return 77
    pyatspi.Registry.registerEventListener(heard, 'object:announcement',
                                           'object:property-change:accessible-description',
                                           'object:state-changed:focused', 'window:activate',
                                           'window:deactivate')
    pump(0.5)
    listening()
    prompt = find_window('Quizzano Compose', 'dialog')
    if prompt is None:
        print('FAIL: the password prompt is not on the bus')
        return 1
    nodes = list(shown(prompt))
    box = [n for n in nodes if n.getRoleName() == 'password text']
    ok = [n for n in nodes if n.getRoleName() == 'push button' and n.name == 'OK']
    if not box or not ok:
        read = [(n.getRoleName(), n.name) for n in nodes]
        print(f'FAIL: the prompt has no password box or OK: {read}')
        return 1
    box[0].queryEditableText().setTextContents('atlas')
    press(ok[0], 'Press')
    window = find_window('Quizzano Compose', 'frame')
    if window is None:
        print('FAIL: the composer window is not on the bus')
        return 1
    # The keys go to the window the reader has in front of it, once the prompt has gone.
    pump_until(lambda: not prompt.getState().contains(pyatspi.STATE_SHOWING), 15)
    subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Quizzano Compose$',
                    'windowfocus', '--sync'], check=False, stdout=subprocess.DEVNULL)
    status = [n for n in shown(window) if n.getRoleName() == 'status bar']
    check(len(status) == 1, 'the window has no status bar')

    said = announced_after(0, 'ctrl+s')
    check(said == [('status bar', 'File saved successfully.', 'File saved successfully.')],
          f'Ctrl+S: the save is not announced once by the status bar: {said}')

    said = announced_after(len(ANNOUNCED), 'ctrl+n', 'ctrl+t')
    check(said == [('status bar', 'Noting to Preview', 'Noting to Preview')],
          f'Ctrl+T on a new test: the refusal is not announced once by the status bar: {said}')

    MOVES.clear()
    keys('ctrl+o')
    opened = ('window:activate', 'dialog', 'Open')
    pump_until(lambda: opened in MOVES and any(m[0].startswith('object:') and m[1] == 'list item'
                                               for m in MOVES[MOVES.index(opened):]), 15)
    before = MOVES[:MOVES.index(opened)] if opened in MOVES else MOVES
    check(opened in MOVES, f'Ctrl+O: the dialog is not told active: {MOVES}')
    check(not [m for m in before if m[0].startswith('object:')],
          f'Ctrl+O: the focus is told before the dialog is active: {before}')
    check(('window:activate', 'frame', 'Quizzano Compose') not in MOVES,
          f'Ctrl+O: the composer is told active as its dialog comes: {MOVES}')
    after = [m for m in MOVES[len(before):] if m[0].startswith('object:')]
    check(after and after[-1] == ('object:state-changed:focused', 'list item', 'geography.tst'),
          f'Ctrl+O: the dialog\'s test file is not told once the dialog is active: {after}')
    dialog = find_window('Open', 'dialog')
    cancel = [n for n in shown(dialog) if n.getRoleName() == 'push button'
              and n.name == 'Cancel'] if dialog else []
    if not cancel:
        return verdict('')
    press(cancel[0], 'Press')
    pump_until(lambda: any(m[1] == 'text' and m[2] == 'Question' for m in MOVES), 15)

    # The menu opened from the keyboard and closed again leaves the window active throughout.
    MOVES.clear()
    keys('F10')
    check(pump_until(lambda: ('object:state-changed:focused', 'menu item', 'New') in MOVES, 15),
          f'F10: the menu\'s first entry is not told: {MOVES}')
    keys('Escape')
    app = window.getApplication()
    pump_until(lambda: not [w for w in app if w is not None and w.getRoleName() == 'popup menu'
                            and w.getState().contains(pyatspi.STATE_SHOWING)], 15)
    pump(0.5)
    check(('window:deactivate', 'frame', 'Quizzano Compose') not in MOVES,
          f'F10: the composer is told inactive while its menu is open: {MOVES}')

    # Tab from the question and from answer a opens answer a's points; a letter is refused.
    count = len(ANNOUNCED)
    DESCRIBED.clear()
    said = announced_after(count, 'Tab', 'Tab', 'x',
                           until=lambda: any(d[2] == 'Only Numbers Please' for d in DESCRIBED))
    told = [d for d in DESCRIBED if d[2] == 'Only Numbers Please']
    check(told and all(focused for _, _, _, focused in told),
          f'the refused letter is not told by the focused points editor: {DESCRIBED}')
    check(said == [], f'the refused letter is announced besides: {said}')
    if status:
        check(status[0].name == 'Only Numbers Please',
              f'the status bar reads "{status[0].name}", not the refusal it shows')

    return verdict(f'{len(ANNOUNCED)} announcements, each message once; the dialog told in order')


if __name__ == '__main__':
    sys.exit(main())
