"""Reads the exam's test file dialog through AT-SPI, as a screen reader does, and presses its
OK there. Run by screenreader_dialog.sh inside its own D-Bus session and X display."""
import os
import sys
import time

import pyatspi

FAILURES = []
# The program read, as screenreader_dialog.sh started it.
PROGRAM = os.environ.get('SCREENREADER_PROGRAM', 'QuizzanE')


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def verdict(passed):
    """Prints every failure, or PASS with what was read when there is none; the exit status."""
    for failure in FAILURES:
        print('FAIL:', failure)
    if not FAILURES:
        print('PASS:', passed)
    return 1 if FAILURES else 0


def listening():
    """Tells screenreader_dialog.sh that the reader is ready for the exam to start."""
    ready = os.environ.get('SCREENREADER_READY')
    if ready:
        open(ready, 'w').close()


def find_window(name, role, seconds=60):
    """The program's showing window of that name and role, looked for until seconds have
    passed: on a machine busy with builds the exam has taken over twenty seconds to come up
    on the bus."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != PROGRAM:
                continue
            for window in app:
                if (window is not None and window.name == name
                        and window.getRoleName() == role
                        and window.getState().contains(pyatspi.STATE_SHOWING)):
                    return window
        time.sleep(0.1)
    return None


def shown(node):
    """Every node below node that is showing, node itself first."""
    yield node
    for child in node:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield from shown(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def main():
    listening()
    dialog = find_window('Open', 'dialog')
    if dialog is None:
        print('FAIL: the dialog is not on the bus')
        return 1
    nodes = list(shown(dialog))
    read = [(n.getRoleName(), n.name) for n in nodes]
    for node in nodes:
        check(node.name == node.name.strip(),
              f'{node.getRoleName()} "{node.name}": blanks at the ends of its name')
    for role, name in [('list', 'Test files'), ('tree', 'Folders'), ('text', 'File name'),
                       ('label', 'Test Title: World Geography'), ('label', 'Total Questions: 8'),
                       ('label', 'Total Points: 95')]:
        check(read.count((role, name)) == 1, f'{role} "{name}" is not read once: {read}')
    notes = [name for role, name in read if name.startswith('Additional Notes: ')]
    check(len(notes) == 1, f'the notes are not read with their caption: {read}')
    boxes = [n for n in nodes if n.getRoleName() == 'combo box']
    check(len(boxes) == 1 and labelled_by(boxes[0]) == ['Drive'],
          'the drive box is not labelled "Drive"')
    buttons = {}
    for node in nodes:
        if node.getRoleName() == 'push button':
            buttons.setdefault(node.name, []).append(node)
    check(sorted(buttons) == ['Exit', 'Help', 'OK'], f'push buttons: {sorted(buttons)}')
    for name, found in buttons.items():
        check(len(found) == 1, f'push button "{name}" is read {len(found)} times')
        check('Press' in actions(found[0]), f'push button "{name}" cannot be pressed')
    check(not [r for r, n in read if r in ('filler', 'unknown') and n],
          f'controls without a role: {read}')

    # OK through AT-SPI, as a screen reader user presses it: the reply comes at once, and the
    # name prompt of the chosen test takes over.
    if 'OK' in buttons:
        started = time.monotonic()
        buttons['OK'][0].queryAction().doAction(actions(buttons['OK'][0]).index('Press'))
        check(time.monotonic() - started < 5, 'pressing OK kept the screen reader waiting')
        check(find_window('Quizzano Exam', 'dialog') is not None,
              'pressing OK did not bring the name prompt')

    return verdict(f'{len(nodes)} nodes read, {len(buttons)} push buttons, OK pressed')


if __name__ == '__main__':
    sys.exit(main())
