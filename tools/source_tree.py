"""The source files of a folder, as the project's source checks walk them.

Imported by the checks in this folder (check_gui_layers.py,
check_eval_context.py); it reads nothing but the folder it is given.
"""

import os


def source_files(folder, suffixes, relative_to=None):
    """Every file under folder whose name ends with one of suffixes, as (path
    relative to relative_to, or to folder when it is None, with "/" between
    names; full path), sorted by folder and name."""
    base = folder if relative_to is None else relative_to
    found = []
    for directory, subdirectories, files in os.walk(folder):
        subdirectories.sort()
        for name in sorted(files):
            if name.endswith(suffixes):
                path = os.path.join(directory, name)
                found.append((os.path.relpath(path, base).replace(os.sep, '/'), path))
    return found
