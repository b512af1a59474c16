"""Starts Orca with its debug log written line by line.

    /usr/bin/python3 orca_line_log.py ORCA-ARGUMENTS...

Orca 43 opens its --debug-file with the default block buffering, so the
log of a run that is stopped holds only whole blocks and its last events
are missing; a test that reads the log while Orca runs needs each line as
it is written. The log is any file ending in ".log" that Orca writes.
"""
import builtins
import runpy
import sys

_open = builtins.open


def _line_buffered(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and isinstance(file, str) and file.endswith(".log"):
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
