#!/usr/bin/python3
# What a GLib desktop (GNOME's file manager and menus) shows of a file and of desktop
# entries, in the language of the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
#   type: the description of the file's type
#   ENTRY: Name | GenericName | Comment | Keywords     (one line per entry)
# usage: desktopshows.py FILE ENTRY.desktop...     (exit 77: GLib's Python binding is missing)
import sys

try:
    import gi

    gi.require_version("Gio", "2.0")
    from gi.repository import Gio
except (ImportError, ValueError) as error:
    print(f"SKIP: {error}")
    sys.exit(77)

path, entries = sys.argv[1], sys.argv[2:]
info = Gio.File.new_for_path(path).query_info("standard::content-type", 0, None)
print("type:", Gio.content_type_get_description(info.get_content_type()))
for entry in entries:
    app = Gio.DesktopAppInfo.new_from_filename(entry)
    if app is None:
        print(f"{entry}: not loaded")
        continue
    print(
        f"{entry.rsplit('/', 1)[-1]}: {app.get_name()} | {app.get_generic_name()} | "
        f"{app.get_description()} | {';'.join(app.get_keywords())}"
    )
