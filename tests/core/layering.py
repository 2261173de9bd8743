#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The widget-free library stays widget-free, and its folders depend one way.

Fails, naming the file and the line, when a file under src/core includes a
header of Qt Widgets (or of a library built on it: print support, charts,
multimedia widgets, OpenGL widgets), a file of src/ui, or a file of a core
folder that stands above its own:

    trial -> results -> pupils -> share, levels -> store

classroom, editing and reports stand above results; platform stands to the
side, and includes nothing of the other folders.

    layering.py SOURCE_DIR QT_INCLUDE_DIR
"""
import os
import re
import sys

RANK = {
    'store': 0,
    'share': 1, 'levels': 1,
    'pupils': 2,
    'results': 3,
    'trial': 4,
    'classroom': 5, 'editing': 5, 'reports': 5,
}
WIDGET_MODULES = ('QtWidgets', 'QtPrintSupport', 'QtCharts', 'QtMultimediaWidgets',
                  'QtOpenGLWidgets')


def main(source, qt_include):
    widget_headers = set()
    for module in WIDGET_MODULES:
        folder = os.path.join(qt_include, module)
        if os.path.isdir(folder):
            widget_headers.add(module)
            widget_headers.update(os.listdir(folder))
    # Headers that Qt Widgets keeps only to forward to Qt Gui or Qt Core.
    for module in ('QtCore', 'QtGui'):
        folder = os.path.join(qt_include, module)
        if os.path.isdir(folder):
            widget_headers.difference_update(os.listdir(folder))
    if 'QWidget' not in widget_headers:
        print(f'no Qt Widgets headers under {qt_include}')
        return 2
    include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
    core = os.path.join(source, 'src', 'core')
    faults = []
    checked = 0
    for folder, _, files in os.walk(core):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(folder, name)
            own = os.path.relpath(path, core).split(os.sep)[0]
            checked += 1
            with open(path, encoding='utf-8') as text:
                for number, line in enumerate(text, 1):
                    match = include.match(line)
                    if not match:
                        continue
                    target = match.group(2)
                    where = f'{os.path.relpath(path, source)}:{number}: {line.strip()}'
                    first = target.split('/')[0]
                    if match.group(1) == '<' and (first in widget_headers
                                                  or os.path.basename(target) in widget_headers
                                                  and first in WIDGET_MODULES):
                        faults.append(f'{where}  (a widget header)')
                    elif target.startswith('ui/'):
                        faults.append(f'{where}  (a file of the windows)')
                    elif target.startswith('core/'):
                        other = target.split('/')[1]
                        if other == own:
                            continue
                        if own == 'platform' or (other != 'platform'
                                                 and RANK.get(other, 99) >= RANK.get(own, -1)):
                            faults.append(f'{where}  ({own}/ may not use {other}/)')
    for fault in faults:
        print(fault)
    print(f'{checked} files of src/core checked, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
