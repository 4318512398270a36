"""Takes a test in the exam through AT-SPI, as a screen reader user does: the name prompt's box
filled and its OK pressed, an answer toggled by its check box's action, Next pressed; checks
that each change is told (the question taking the focus, the check box's checked state, the
new question's name). Run by
screenreader_exam.sh inside its own D-Bus session and X display."""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'dialog'))
from screenreader_dialog import (FAILURES, check, find_window, listening, shown,  # noqa: E402
                                 verdict)

HEARD = []


def heard(event):
    try:
        HEARD.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
    except Exception:  # a node gone before its event is read
        pass


def pump(seconds):
    """Lets the events the exam sends arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def pump_until(condition, seconds=15):
    """Lets events arrive until condition() holds, or seconds have passed; a loaded machine
    delivers them late."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while not condition() and time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)
    return condition()


def press(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    check(action in names, f'{node.getRoleName()} "{node.name}" has no {action}: {names}')
    if action in names:
        actions.doAction(names.index(action))


def main():
    pyatspi.Registry.registerEventListener(heard, 'object:state-changed:checked',
                                           'object:state-changed:focused',
                                           'object:property-change:accessible-name',
                                           'object:text-changed')
    # The registry has the listener before the exam starts and asks for it.
    pump(0.5)
    listening()
    prompt = find_window('Quizzano Exam', 'dialog')
    if prompt is None:
        print('FAIL: the name prompt is not on the bus')
        return 1
    nodes = list(shown(prompt))
    box = [n for n in nodes if n.getRoleName() == 'text']
    check(len(box) == 1 and box[0].name == 'User name', 'the name box is not read "User name"')
    if box:
        box[0].queryEditableText().setTextContents('Ann')
        # The name's text change heard shows that the exam tells this listener its changes;
        # on a busy machine the registry's word of the listener reaches it late.
        pump_until(lambda: any(e[0].startswith('object:text-changed') for e in HEARD), 30)
        HEARD.clear()
    ok = [n for n in nodes if n.getRoleName() == 'push button' and n.name == 'OK']
    check(len(ok) == 1, 'the prompt has no OK button')
    if ok:
        press(ok[0], 'Press')

    window = find_window('Quizzano Exam', 'frame')
    if window is None:
        windows = [(w.name, w.getRoleName()) for app in pyatspi.Registry.getDesktop(0)
                   if app is not None and app.name == 'QuizzanE' for w in app if w is not None]
        print(f'FAIL: the exam window is not on the bus: {windows} ' + '; '.join(FAILURES))
        return 1
    # A screen reader speaks the focused control: the question takes the focus, so the
    # candidate hears it, and hears each next one as its name changes.
    focused = pump_until(lambda: any(t == 'object:state-changed:focused' and d == 1
                                     and n.startswith('Question 1 of ') for t, _, n, d in HEARD))
    check(focused, f'the question does not take the focus: {HEARD}')
    pump(0.5)
    nodes = list(shown(window))
    read = [(n.getRoleName(), n.name) for n in nodes]
    for role, name in read:
        check(name == name.strip(), f'{role} "{name}": blanks at the ends of its name')
    questions = [name for role, name in read if name.startswith('Question 1 of ')]
    check(len(questions) == 1, f'question 1 is not read with its number: {read}')
    rows = [n for n in nodes if n.getRoleName() == 'check box']
    check(rows and rows[0].name.startswith('a. '), f'the answers are not check boxes: {read}')
    buttons = [name for role, name in read if role == 'push button']
    for name in ('Help', 'Minimise', 'Exit', 'Back', 'Next'):
        check(buttons.count(name) == 1, f'push button "{name}" is not read once: {buttons}')

    if rows:
        HEARD.clear()
        name = rows[0].name
        press(rows[0], 'Toggle')
        told = pump_until(lambda: any(t.startswith('object:state-changed:checked')
                                      and n == name and d == 1 for t, _, n, d in HEARD))
        check(rows[0].getState().contains(pyatspi.STATE_CHECKED),
              'the toggled answer is not checked')
        check(told, f'checking the answer was not told: {HEARD}')

    nexts = [n for n in nodes if n.getRoleName() == 'push button' and n.name == 'Next']
    if nexts:
        HEARD.clear()
        press(nexts[0], 'Press')
        told = pump_until(lambda: any(t.startswith('object:property-change:accessible-name')
                                      and n.startswith('Question 2 of ') for t, _, n, _ in HEARD))
        if not told:
            now = [n.name for n in shown(window) if n.name.startswith('Question ')]
            check(told, f'the next question was not told: {HEARD}; the window reads {now}')

    return verdict(f'{len(nodes)} nodes read, an answer checked, the next question told')


if __name__ == '__main__':
    sys.exit(main())
