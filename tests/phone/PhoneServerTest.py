"""The phone's server under requests a phone should never send, on 127.0.0.1
only: no token, spent pairing codes, forged and replayed writes, stale
writes, refused addresses and hostile bodies. Every request has a timeout and
every loop a fixed count.

Usage: PhoneServerTest.py NIDOTECA-ADMIN"""

import datetime
import html
import http.client
import os
import re
import socket
import sys
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import phone_fixture  # noqa: E402

ADMIN = None
TIMEOUT = 10


class Phone:
    """A client with or without the cookie a paired phone keeps."""

    def __init__(self, server):
        self.port = int(server.base.rsplit(":", 1)[1])
        self.cookie = None

    def request(self, method, path, body=None, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=TIMEOUT)
        try:
            sent = dict(headers or {})
            if self.cookie:
                sent["Cookie"] = self.cookie
            if isinstance(body, dict):
                body = urllib.parse.urlencode(body).encode()
                sent["Content-Type"] = "application/x-www-form-urlencoded"
            connection.request(method, path, body=body, headers=sent)
            answer = connection.getresponse()
            return answer.status, dict(answer.getheaders()), answer.read().decode("utf-8", "replace")
        finally:
            connection.close()

    def get(self, path):
        return self.request("GET", path)

    def pair(self, url):
        status, headers, body = self.get(urllib.parse.urlsplit(url).path + "?" + urllib.parse.urlsplit(url).query)
        if status == 200:
            self.cookie = headers["Set-Cookie"].split(";", 1)[0]
        return status, headers, body


def form_values(page, form_id):
    """The hidden and typed values of one form of a page, by name."""
    form = re.search(r'<form[^>]*id="%s".*?</form>' % re.escape(form_id), page, re.S)
    if not form:
        raise AssertionError("no form %s" % form_id)
    return {html.unescape(m.group(1)): html.unescape(m.group(2))
            for m in re.finditer(r'<input[^>]*name="([^"]+)"[^>]*value="([^"]*)"', form.group(0))}


def raw(port, data, read_limit=65536):
    """Sends bytes as they are and returns the status line's code (None when the server closed without one)."""
    with socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT) as s:
        try:
            s.sendall(data)
        except (BrokenPipeError, ConnectionResetError):
            pass
        answer = b""
        try:
            while len(answer) < read_limit:
                chunk = s.recv(4096)
                if not chunk:
                    break
                answer += chunk
        except (ConnectionResetError, socket.timeout):
            pass
    match = re.match(rb"HTTP/1\.[01] (\d{3})", answer)
    return int(match.group(1)) if match else None


class PhoneServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.aviary = phone_fixture.Aviary(ADMIN)
        cls.server = phone_fixture.Server(cls.aviary)
        cls.phone = Phone(cls.server)
        status, _, _ = cls.phone.pair(cls.server.pairing)
        assert status == 200, status
        cls.clutch = cls.aviary.clutch_in_progress()["Ninhada"]
        cls.clutch_path = "/ninhada/" + urllib.parse.quote(cls.clutch)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.aviary.close()

    def tearDown(self):
        self.assertTrue(self.server.alive(), "the server is still running")

    def page(self, path=None):
        status, _, body = self.phone.get(path or self.clutch_path)
        self.assertEqual(status, 200)
        return body

    def post(self, path, values, phone=None):
        return (phone or self.phone).request("POST", path, body=values)

    def new_request_id(self):
        return os.urandom(16).hex()

    def test_without_a_token_every_page_is_401_and_names_nothing(self):
        stranger = Phone(self.server)
        bird = self.aviary.table("plantel")[0]["Identificação"]
        pages = ["/", "/pendentes", "/procurar?q=" + urllib.parse.quote(self.clutch), self.clutch_path,
                 "/ave/" + urllib.parse.quote(bird), "/nada", "/agenda.ics"]
        bodies = set()
        for path in pages:
            status, headers, body = stranger.get(path)
            self.assertEqual(status, 401, path)
            self.assertNotIn("Set-Cookie", headers)
            bodies.add(body)
        status, _, body = self.post(self.clutch_path + "/ovo", {"postura": "2026-04-10", "pedido": self.new_request_id()},
                                    stranger)
        self.assertEqual(status, 401)
        bodies.add(body)
        # One and the same answer whatever was asked: no bird, no clutch, no count.
        self.assertEqual(len(bodies), 1)
        answer = bodies.pop()
        for secret in (self.clutch, bird, "ovo", "Mandarim"):
            self.assertNotIn(secret, answer)
        stranger.cookie = "nidoteca_telemovel=" + "0" * 64
        self.assertEqual(stranger.get("/")[0], 401)

    def test_a_pairing_code_opens_once_and_wrong_codes_are_braked(self):
        # The fixture's code has been used: it pairs nobody else.
        late = Phone(self.server)
        self.assertEqual(late.pair(self.server.pairing)[0], 401)
        self.assertIsNone(late.cookie)
        # A server of its own, so that the brake does not stop the other tests.
        other = phone_fixture.Server(self.aviary)
        try:
            phone = Phone(other)
            for n in range(5):
                self.assertEqual(phone.pair(other.base + "/emparelhar?codigo=%032x" % n)[0], 401)
            # Past five wrong codes in a minute even the right one waits.
            self.assertEqual(phone.pair(other.pairing)[0], 429)
            self.assertIsNone(phone.cookie)
        finally:
            other.stop()

    def test_a_write_without_the_anti_forgery_value_is_refused(self):
        before = len(self.aviary.eggs(self.clutch))
        for values in ({"postura": "2026-04-10", "pedido": self.new_request_id()},
                       {"postura": "2026-04-10", "pedido": self.new_request_id(), "csrf": "0" * 64}):
            status, _, _ = self.post(self.clutch_path + "/ovo", values)
            self.assertEqual(status, 403)
        values = form_values(self.page(), "novo-ovo")
        values.pop("pedido")
        status, _, _ = self.post(self.clutch_path + "/ovo", values)
        self.assertEqual(status, 400, "a write without a request id")
        self.assertEqual(len(self.aviary.eggs(self.clutch)), before)

    def test_a_repeated_request_id_writes_once(self):
        before = len(self.aviary.eggs(self.clutch))
        values = form_values(self.page(), "novo-ovo")
        values["pedido"] = self.new_request_id()
        answers = [self.post(self.clutch_path + "/ovo", values) for _ in range(3)]
        self.assertEqual({(status, headers.get("Location")) for status, headers, _ in answers},
                         {(303, "%s#ovo-%d" % (self.clutch_path, before + 1))})
        self.assertEqual(len(self.aviary.eggs(self.clutch)), before + 1)

    def test_a_stale_write_is_refused_with_a_message(self):
        page = self.page()
        egg = int(re.findall(r'id="alterar-(\d+)"', page)[-1])
        mine = form_values(page, "alterar-%d" % egg)
        theirs = dict(mine)
        theirs.update({"pedido": self.new_request_id(), "anilha": "OUTRA-1", "estado": ""})
        self.assertEqual(self.post(self.clutch_path + "/ovo/%d" % egg, theirs)[0], 303)
        mine.update({"pedido": self.new_request_id(), "anilha": "MINHA-1", "estado": ""})
        status, _, body = self.post(self.clutch_path + "/ovo/%d" % egg, mine)
        self.assertEqual(status, 409)
        self.assertIn("foi alterado depois de a página ter sido aberta", html.unescape(body))
        line = [row for row in self.aviary.eggs(self.clutch) if row["Ovo"] == str(egg)][0]
        self.assertEqual(line["Anilha"], "OUTRA-1")

    def test_refusals_in_the_registers_words(self):
        page = self.page()
        egg = int(re.findall(r'id="alterar-(\d+)"', page)[-1])
        cases = [
            (self.clutch_path + "/ovo", {"postura": "10 de abril"}, "Formato da Data Errado!"),
            (self.clutch_path + "/ovo/%d" % egg, {"eclosao": "2026-13-45"}, "Formato da Data Errado!"),
            (self.clutch_path + "/ovo/%d" % egg, {"estado": "ZZ"}, "não existe na tabela de estados"),
            (self.clutch_path + "/ovo/%d" % egg, {"identificacao": "A" * 51}, "mais de 50 caracteres"),
            (self.clutch_path + "/ovo/%d/copiar" % egg, {}, "Tem que defenir uma Identificação!"),
            ("/ninhada/NAO_EXISTE/ovo", {"postura": "2026-04-10"}, "não existe"),
        ]
        before = self.aviary.eggs(self.clutch)
        for path, change, refusal in cases:
            values = form_values(self.page(), "alterar-%d" % egg)
            values.update({"pedido": self.new_request_id(), "identificacao": "", "estado": ""})
            values.update(change)
            status, _, body = self.post(path, values)
            self.assertEqual(status, 409, path)
            self.assertIn(refusal, html.unescape(body), path)
        self.assertEqual(self.aviary.eggs(self.clutch), before)

    def test_a_birds_weights_and_note(self):
        bird = self.aviary.table("plantel")[0]["Identificação"]
        path = "/ave/" + urllib.parse.quote(bird)
        for weight, refusal in (("abc", "não é um número de gramas"), ("-1", "não é um número de gramas"),
                                ("1e9", "não é um número de gramas")):
            values = form_values(self.page(path), "ave")
            values.update({"pedido": self.new_request_id(), "peso2": weight})
            status, _, body = self.post(path, values)
            self.assertEqual(status, 409, weight)
            self.assertIn(refusal, html.unescape(body), weight)
        values = form_values(self.page(path), "ave")
        values.update({"pedido": self.new_request_id(), "peso2": "31,5", "saude": "Linha 1\nLinha 2"})
        self.assertEqual(self.post(path, values)[0], 303)
        page = self.page(path)
        self.assertEqual(form_values(page, "ave")["peso2"], "31.5")
        self.assertIn("Linha 1\nLinha 2", html.unescape(page))
        # The version the page was read with is spent: the same form again is stale.
        values["pedido"] = self.new_request_id()
        status, _, body = self.post(path, values)
        self.assertEqual(status, 409)
        self.assertIn("foi alterada depois de a página ter sido aberta", html.unescape(body))

    def test_hostile_requests_get_a_4xx_and_write_nothing(self):
        before = self.aviary.eggs(self.clutch)
        port = self.phone.port
        cookie = self.phone.cookie.encode()
        csrf = form_values(self.page(), "novo-ovo")["csrf"].encode()
        form = b"csrf=" + csrf + b"&pedido=" + self.new_request_id().encode() + b"&postura=2026-04-10"
        path = self.clutch_path.encode()

        def post(body, extra=b""):
            return (b"POST " + path + b"/ovo HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie
                    + b"\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                    + str(len(body)).encode() + b"\r\n" + extra + b"\r\n" + body)

        def get(target, extra=b""):
            return b"GET " + target + b" HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie + b"\r\n" + extra + b"\r\n"

        cases = [
            ("a body above the limit, announced", b"POST " + path + b"/ovo HTTP/1.1\r\nHost: x\r\nCookie: " + cookie
             + b"\r\nContent-Length: 50000000\r\n\r\n" + form, {413}),
            ("a body above the limit, sent", post(form + b"&x=" + b"A" * (200 * 1024)), {413}),
            ("bad UTF-8 in a value", post(form + b"&anilha=%C3%28"), {400}),
            ("bad UTF-8 raw in a value", post(form + b"&anilha=\xff\xfe"), {400}),
            ("a control character", post(form + b"&anilha=a%00b"), {400}),
            ("dot-dot", get(b"/ninhada/../../etc/passwd"), {400}),
            ("encoded dot-dot", get(path + b"/%2e%2e"), {400, 404}),
            ("encoded slash", get(b"/ninhada/a%2Fb"), {400}),
            ("bad UTF-8 in the path", get(b"/ninhada/%FF"), {400}),
            ("an empty segment", get(b"/ninhada//"), {400}),
            ("a long path", get(b"/" + b"a" * 5000), {400, 414, 431}),
            ("a header flood", get(b"/", b"".join(b"X-H%d: v\r\n" % n for n in range(300))), {431}),
            ("one huge header", get(b"/", b"X-Big: " + b"v" * 40000 + b"\r\n"), {431}),
            ("another method", b"DELETE " + path + b" HTTP/1.1\r\nHost: x\r\nCookie: " + cookie + b"\r\n\r\n",
             {400, 405}),
            ("a form in a query", get(path + b"/ovo?" + form), {404}),
            ("not HTTP", b"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03" + b"\x00" * 64 + b"\r\n\r\n", {400, None}),
        ]
        for name, data, expected in cases:
            status = raw(port, data)
            self.assertIn(status, expected, name)
            self.assertTrue(self.server.alive(), name)
        # Still answering, and nothing was written.
        self.assertEqual(self.phone.get("/")[0], 200)
        self.assertEqual(self.aviary.eggs(self.clutch), before)

    def test_search_by_identification_ring_cage_and_clutch(self):
        bird = [row for row in self.aviary.table("plantel") if row["Anilha"] and row["Gaiola"]][0]
        cage_code = [row for row in self.aviary.table("Gaiolas")][0]["CodGaiola"]
        cases = [
            ("the start of an identification, in another case", bird["Identificação"][:-2].lower(),
             "/ave/" + urllib.parse.quote(bird["Identificação"])),
            ("a ring", bird["Anilha"], "/ave/" + urllib.parse.quote(bird["Identificação"])),
            ("a clutch number's start, in another case", self.clutch[:-1].lower(), self.clutch_path),
            ("a cage's code", cage_code, None),
        ]
        for name, text, expected in cases:
            body = self.page("/procurar?q=" + urllib.parse.quote(text))
            links = re.findall(r'<ul class="lista" id="resultados">(.*?)</ul>', body, re.S)[0]
            if expected:
                self.assertIn('href="%s"' % expected, links, name)
            else:
                self.assertIn("gaiola " + cage_code, html.unescape(links), name)
        for text in ("%", "_", "zzz-nada"):
            body = self.page("/procurar?q=" + urllib.parse.quote(text))
            self.assertIn('id="nada"', body, text)

    def test_the_calendar_opens_with_its_read_only_token_only(self):
        calendar = urllib.parse.urlsplit(self.server.calendar)
        stranger = Phone(self.server)
        status, headers, body = stranger.get(calendar.path + "?" + calendar.query)
        self.assertEqual(status, 200)
        self.assertTrue(headers["Content-Type"].startswith("text/calendar"))
        self.assertTrue(body.startswith("BEGIN:VCALENDAR"))
        self.assertIn(self.clutch, body)
        token = urllib.parse.parse_qs(calendar.query)["t"][0]
        for query in ("", "?t=", "?t=" + token[:-1] + ("0" if token[-1] != "0" else "1"), "?t=" + token + "0"):
            self.assertEqual(stranger.get("/agenda.ics" + query)[0], 401, query)
        # The calendar's token opens the calendar, and nothing else.
        stranger.cookie = "nidoteca_telemovel=" + token
        self.assertEqual(stranger.get("/")[0], 401)
        self.assertEqual(self.phone.get("/agenda.ics")[0], 401)

    def fresh_feed(self, to_days):
        """The agenda read afresh from the file by the tool, today to today + to_days, as a calendar."""
        today = phone_fixture.TODAY
        end = (datetime.date.fromisoformat(today) + datetime.timedelta(days=to_days)).isoformat()
        out = os.path.join(self.aviary.folder, "fresh.ics")
        self.aviary.tool("agenda", self.aviary.db, "--from", today, "--to", end, "--ics", out)
        with open(out, encoding="utf-8", newline="") as f:
            return f.read()

    def test_the_kept_agenda_after_phone_writes_is_the_one_read_afresh(self):
        calendar = urllib.parse.urlsplit(self.server.calendar)
        feed_path = calendar.path + "?" + calendar.query
        bird = self.aviary.table("plantel")[-1]["Identificação"]
        bird_path = "/ave/" + urllib.parse.quote(bird)
        today = datetime.date.fromisoformat(phone_fixture.TODAY)

        def new_egg(days_ago):
            values = form_values(self.page(), "novo-ovo")
            values.update({"pedido": self.new_request_id(), "postura": (today - datetime.timedelta(days_ago)).isoformat()})
            return self.clutch_path + "/ovo", values

        def change_last_egg(change):
            page = self.page()
            egg = int(re.findall(r'id="alterar-(\d+)"', page)[-1])
            values = form_values(page, "alterar-%d" % egg)
            values.update({"pedido": self.new_request_id(), "estado": ""})
            values.update(change)
            return self.clutch_path + "/ovo/%d" % egg, values

        def weigh(values):
            form = form_values(self.page(bird_path), "ave")
            form.update({"pedido": self.new_request_id()})
            form.update(values)
            return bird_path, form

        hatched = (today - datetime.timedelta(days=6)).isoformat()
        writes = [
            ("an egg laid today", lambda: new_egg(0), 303),
            ("an egg laid weeks ago", lambda: new_egg(20), 303),
            ("the egg hatched", lambda: change_last_egg({"eclosao": hatched, "anilha": "", "identificacao": ""}), 303),
            ("the chick named", lambda: change_last_egg({"eclosao": hatched, "anilha": "", "identificacao": "CRIA-9"}), 303),
            ("the chick ringed", lambda: change_last_egg({"eclosao": hatched, "anilha": "K-77", "identificacao": "CRIA-9"}), 303),
            ("a refused change", lambda: change_last_egg({"eclosao": "2026-13-45"}), 409),
            ("a bird weighed", lambda: weigh({"peso1": "12", "peso2": "20"}), 303),
            ("a weight taken back", lambda: weigh({"peso1": ""}), 303),
        ]
        # The pages read first, so that the server keeps both agendas from here on.
        self.assertEqual(self.phone.get(feed_path)[0], 200)
        self.page("/")
        for name, make, status in writes:
            path, values = make()
            self.assertEqual(self.post(path, values)[0], status, name)
            # The same events, word for word; only the stamp of when each feed was made differs.
            unstamped = lambda feed: re.sub(r"DTSTAMP:[^\r\n]*\r\n", "", feed)
            feed = self.phone.get(feed_path)[2]
            self.assertEqual(unstamped(feed), unstamped(self.fresh_feed(60)), name)
            self.assertEqual(len(set(re.findall(r"DTSTAMP:[^\r\n]*", feed))), 1, name)
            # "Hoje" lists today's tasks, then the overdue ones.
            home = [html.unescape(uid) for uid in re.findall(r'data-tarefa="([^"]*)"', self.page("/"))]
            self.assertEqual(sorted(home), sorted(re.findall(r"^UID:(.*?)\r$", self.fresh_feed(0), re.M)), name)

    def test_a_connection_that_never_finishes_is_let_go(self):
        with socket.create_connection(("127.0.0.1", self.phone.port), timeout=TIMEOUT) as slow:
            slow.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")
            # Others are answered meanwhile...
            self.assertEqual(self.phone.get("/")[0], 200)
            # ...and the silent one is closed within the server's idle time.
            slow.settimeout(15)
            try:
                self.assertEqual(slow.recv(100), b"")
            except ConnectionResetError:
                pass


class RefusedAddressTest(unittest.TestCase):
    """With this computer's own addresses refused ([Telemovel] AceitarLocal=0),
    127.0.0.1 stands for a peer outside the allowed ranges."""

    def test_a_refused_address_gets_403_even_with_a_pairing_code(self):
        aviary = phone_fixture.Aviary(ADMIN, birds=20)
        try:
            aviary.setting("Telemovel", "AceitarLocal", "0")
            server = phone_fixture.Server(aviary)
            try:
                phone = Phone(server)
                for path in ("/", urllib.parse.urlsplit(server.pairing).path + "?" + urllib.parse.urlsplit(server.pairing).query):
                    status, headers, body = phone.get(path)
                    self.assertEqual(status, 403, path)
                    self.assertNotIn("Set-Cookie", headers)
                self.assertEqual(aviary.table("ninhadas"), aviary.table("ninhadas"))
            finally:
                server.stop()
        finally:
            aviary.close()


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    ADMIN = sys.argv.pop(1)
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
