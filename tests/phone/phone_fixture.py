"""What the phone's tests share: a demonstration aviary in a folder of its
own, nidoteca-admin serve on 127.0.0.1 over it, and the database read back
through the tool's exports. Every wait is bounded."""

import csv
import os
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import time

TODAY = "2026-04-10"


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Aviary:
    """A demonstration database and the settings folder the tool reads."""

    def __init__(self, admin, birds=60):
        self.admin = admin
        self.folder = tempfile.mkdtemp(prefix="nidoteca-phone-")
        self.db = os.path.join(self.folder, "aviario.db")
        self.env = dict(os.environ)
        self.env.update({"XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
                         "NIDOTECA_TODAY": TODAY, "QT_QPA_PLATFORM": "offscreen"})
        self.tool("demo", "--birds", str(birds), "--seasons", "1", self.db)

    def tool(self, *args):
        done = subprocess.run([self.admin, *args], env=self.env, capture_output=True, text=True, timeout=120)
        if done.returncode != 0:
            raise AssertionError("nidoteca-admin %s: %s%s" % (" ".join(args), done.stdout, done.stderr))
        return done.stdout

    def setting(self, group, key, value):
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "Nidoteca")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "nidoteca.conf"), "a", encoding="utf-8") as f:
            f.write("[%s]\n%s=%s\n" % (group, key, value))

    def table(self, name):
        """The rows of an export (plantel, ovos, ninhadas...), as dictionaries."""
        out = os.path.join(self.folder, name + ".csv")
        self.tool("export", self.db, name, "-o", out)
        with open(out, encoding="utf-8-sig", newline="") as f:
            return list(csv.DictReader(f))

    def eggs(self, clutch):
        return [row for row in self.table("ovos") if row["Ninhada"] == clutch]

    def clutch_in_progress(self):
        """A clutch of the demonstration still in progress, of a species with the
        incubation figures and the breed "Cria"."""
        clutches = [row for row in self.table("ninhadas") if row["Status"] == "Em curso"]
        if not clutches:
            raise AssertionError("the demonstration has no clutch in progress")
        return clutches[-1]

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)


class Server:
    """nidoteca-admin serve on 127.0.0.1, stopped when the test ends."""

    def __init__(self, aviary, pair=True):
        # The free port found may be taken by another test before the server
        # listens on it: a few tries, each with a port of its own.
        for attempt in range(3):
            try:
                self._start(aviary, pair)
                return
            except AssertionError:
                if attempt == 2:
                    raise

    def _start(self, aviary, pair):
        self.port = free_port()
        args = [aviary.admin, "serve", aviary.db, "--port", str(self.port), "--address", "127.0.0.1"]
        if pair:
            args.append("--pair")
        self.process = subprocess.Popen(args, env=aviary.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.base = None
        self.pairing = None
        self.calendar = None
        deadline = time.monotonic() + 30
        # Read from the pipe itself: a buffered reader would hide lines from select().
        pending = b""
        while time.monotonic() < deadline and (self.calendar is None or (pair and self.pairing is None)):
            ready, _, _ = select.select([self.process.stdout], [], [], 1.0)
            if not ready:
                if self.process.poll() is not None:
                    break
                continue
            chunk = os.read(self.process.stdout.fileno(), 4096)
            if not chunk:
                break
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                text = line.decode("utf-8")
                if text.startswith("Endereço: "):
                    self.base = text.split(": ", 1)[1].strip()
                elif text.startswith("Emparelhar: "):
                    self.pairing = text.split(": ", 1)[1].strip()
                elif text.startswith("Calendário: "):
                    self.calendar = text.split(": ", 1)[1].strip()
        if self.base is None:
            self.stop()
            raise AssertionError("the server did not start: " + self.process.stderr.read().decode("utf-8", "replace"))
        if not self.base.startswith("http://127.0.0.1:"):
            self.stop()
            raise AssertionError("the server names another address than loopback: " + self.base)

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=10)
        self.process.stdout.close()
        self.process.stderr.close()
        return self.process.returncode
