"""Runs the cross-check drivers through one served process each.

`run(argv, ...)` takes the arguments of subprocess.run and gives what it
gives, for a driver of this folder (driver_server.h): the driver is started
once with --serve and forks a child for each run, so the many short runs of
a cross-check do not each pay for a process start, which under the
sanitizers costs more than most runs themselves.
"""

import atexit
import os
import struct
import subprocess
import sys

_servers = {}


def _served(program):
    """The server of program, started on first use."""
    server = _servers.get(program)
    if server is None:
        server = subprocess.Popen([program, "--serve"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE)
        _servers[program] = server
    return server


def _string(b):
    return struct.pack("<I", len(b)) + b


def _read(stream, n):
    data = stream.read(n)
    if len(data) != n:
        raise RuntimeError("driver server ended")
    return data


def _read_string(stream):
    (n,) = struct.unpack("<I", _read(stream, 4))
    return _read(stream, n)


def _encode(value):
    return value if isinstance(value, bytes) else str(value).encode("utf-8")


def run(argv, input=None, capture_output=False, text=False, check=False, env=None, **rest):
    argv = [str(a) for a in argv]
    if rest:
        # Redirections of its own: the driver is started as a program.
        return subprocess.run(argv, input=input, capture_output=capture_output, text=text,
                              check=check, env=env, **rest)
    server = _served(argv[0])
    environment = []
    if env is not None:
        # Only what differs from this process's environment goes along.
        environment = ["%s=%s" % (k, v) for k, v in env.items() if os.environ.get(k) != v]
    request = struct.pack("<I", len(argv) - 1) + b"".join(_string(_encode(a)) for a in argv[1:])
    request += struct.pack("<I", len(environment))
    request += b"".join(_string(_encode(e)) for e in environment)
    request += _string(_encode(input) if input is not None else b"")
    server.stdin.write(request)
    server.stdin.flush()
    (code,) = struct.unpack("<i", _read(server.stdout, 4))
    out = _read_string(server.stdout)
    err = _read_string(server.stdout)
    if not capture_output:
        # Uncaptured output goes where a started program's would have gone.
        for stream, data in ((sys.stdout, out), (sys.stderr, err)):
            stream.flush()
            stream.buffer.write(data)
            stream.flush()
        out = err = None
    elif text:
        # As subprocess's text mode reads them: UTF-8, universal newlines.
        out, err = (b.decode("utf-8").replace("\r\n", "\n").replace("\r", "\n")
                    for b in (out, err))
    result = subprocess.CompletedProcess(argv, code, out, err)
    if check:
        result.check_returncode()
    return result


@atexit.register
def _close():
    for program, server in _servers.items():
        server.stdin.close()
        if server.wait() != 0:
            # A fault of the server itself (a leak, a sanitizer's report) fails the check.
            sys.stderr.write("%s --serve ended with %d\n" % (program, server.returncode))
            sys.stderr.flush()
            os._exit(1)
