"""The phone in the bird room, in a real browser: Chromium, headless, at a
phone's size, against nidoteca-admin serve on 127.0.0.1. Pairing, two eggs
added, one candled clear, the other hatched with a ring and copied into the
stock; the database then holds exactly that.

Usage: PhoneBrowserTest.py NIDOTECA-ADMIN (exits 77, skipped, without Chromium)."""

import datetime
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import phone_fixture  # noqa: E402

ADMIN = None
SKIP = 77
CHROMIUM = shutil.which("chromium")
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"


def browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless=new", "--window-size=360,740", "--no-sandbox", "--disable-gpu",
                 "--user-data-dir=" + profile, "--no-first-run", "--no-default-browser-check",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-default-apps", "--disable-extensions", "--disable-client-side-phishing-detection",
                 "--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication",
                 # Nothing leaves this computer: names resolve to nowhere but the loopback
                 # address, and any other address goes to a proxy on a port where nothing listens.
                 "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
                 "--proxy-server=http://127.0.0.1:9", "--lang=pt-PT"):
        options.add_argument(flag)
    options.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": 360, "height": 740, "pixelRatio": 2.0},
        "userAgent": "Mozilla/5.0 (Linux; Android 13) Mobile"})
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)
    driver.set_page_load_timeout(20)
    driver.implicitly_wait(0)
    return driver


def iso(date_text):
    return date_text.replace("/", "-")


class PhoneBrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.aviary = phone_fixture.Aviary(ADMIN)
        cls.aviary.tool("plan", cls.aviary.db, "Desparasitar", "--product", "Ivermectina", "--dose", "1 gota",
                        "--first", phone_fixture.TODAY, "--every", "7", "--doses", "3")
        cls.server = phone_fixture.Server(cls.aviary)
        cls.profile = tempfile.mkdtemp(prefix="nidoteca-chromium-")
        cls.driver = browser(cls.profile)
        cls.shots = os.environ.get("NIDOTECA_SHOTS")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.profile, ignore_errors=True)
        cls.aviary.close()

    def run(self, result=None):
        # A failure says where the browser was and what it showed.
        outcome = super().run(result)
        if result is not None and (result.failures or result.errors):
            try:
                sys.stderr.write("browser at %s:\n%s\n" % (self.driver.current_url, self.driver.page_source[:4000]))
            except Exception as e:  # the browser itself may be gone
                sys.stderr.write("browser gone: %s\n" % e)
        return outcome

    def shot(self, name):
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            self.driver.save_screenshot(os.path.join(self.shots, name + ".png"))

    def find(self, css):
        from selenium.webdriver.common.by import By
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def all(self, css):
        from selenium.webdriver.common.by import By
        return self.driver.find_elements(By.CSS_SELECTOR, css)

    def submit(self, form_css):
        """Taps the form's button and waits for the page it leads to: a
        document without the mark this one was given."""
        self.driver.execute_script("window.nidotecaTestOld = true;")
        button = self.find(form_css + " button")
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", button)
        button.click()
        self.wait_for_new_page()

    def wait_for_new_page(self):
        from selenium.common.exceptions import WebDriverException
        from selenium.webdriver.support.ui import WebDriverWait
        # While the browser goes from one page to the next its scripts may
        # answer with an error: that is not an answer yet.
        WebDriverWait(self.driver, 15, ignored_exceptions=(WebDriverException,)).until(
            lambda d: d.execute_script("return document.readyState === 'complete' && !window.nidotecaTestOld;"))

    def set_value(self, css, value):
        element = self.find(css)
        self.driver.execute_script("arguments[0].value = arguments[1];", element, value)

    def test_pair_record_two_eggs_hatch_and_copy_the_chick(self):
        from selenium.webdriver.common.by import By
        from selenium.webdriver.support.ui import Select, WebDriverWait
        from selenium.webdriver.support import expected_conditions

        d = self.driver
        clutch = self.aviary.clutch_in_progress()["Ninhada"]
        before = self.aviary.eggs(clutch)
        birds_before = {row["Identificação"] for row in self.aviary.table("plantel")}

        # Before pairing the phone sees one sentence and nothing of the aviary.
        d.get(self.server.base + "/ninhada/" + clutch)
        self.assertIn("não está emparelhado", d.find_element(By.TAG_NAME, "body").text)
        self.assertNotIn(clutch, d.page_source)
        self.shot("0-nao-emparelhado")

        d.get(self.server.pairing)
        self.assertIn("Telemóvel emparelhado", d.find_element(By.TAG_NAME, "h1").text)
        self.shot("1-emparelhado")
        d.execute_script("window.nidotecaTestOld = true;")
        self.find("#continuar").click()
        self.wait_for_new_page()
        self.assertEqual(d.title, "Hoje")
        self.shot("2-hoje")

        # "Hoje": the day's tasks with the clutch's eggs to candle, and the dose ticked as given.
        today = self.find("#hoje").text
        self.assertIn("Desparasitar", today)
        self.assertIn(clutch, today)
        self.assertTrue(self.all("#atrasadas li"), "the overdue tasks are listed")
        self.submit("#dose-1-1")
        self.assertFalse(self.all("#dose-1-1"))
        self.assertNotIn("Desparasitar", self.find("main").text)
        agenda = self.aviary.tool("agenda", self.aviary.db)
        self.assertNotIn("tratamento\tDesparasitar", agenda)
        self.assertIn("tratamento\tDesparasitar", self.aviary.tool("agenda", self.aviary.db, "--from", "2026-04-17"))

        # The clutch found by its number.
        self.find("#q").send_keys(clutch)
        self.submit("#procura")
        self.shot("3-procura")
        link = [a for a in self.all("#resultados a") if clutch in a.text]
        self.assertTrue(link, "the search lists the clutch")
        d.execute_script("window.nidotecaTestOld = true;")
        link[0].click()
        self.wait_for_new_page()
        self.assertIn(clutch, d.title)
        self.assertEqual(len(self.all("section[id^=ovo-]")), len(before))

        # Two eggs: one laid today, one the day before.
        first = len(before) + 1
        second = first + 1
        self.submit("#novo-ovo")
        self.assertEqual(d.current_url.split("#")[1], "ovo-%d" % first)
        yesterday = (datetime.date.fromisoformat(phone_fixture.TODAY) - datetime.timedelta(days=1)).isoformat()
        self.set_value("#postura", yesterday)
        self.submit("#novo-ovo")
        self.assertEqual(len(self.all("section[id^=ovo-]")), len(before) + 2)
        self.shot("4-ninhada-dois-ovos")

        # Candled clear.
        Select(self.find("#estado-%d" % first)).select_by_visible_text("Infértil")
        self.submit("#alterar-%d" % first)
        self.assertIn("Infértil", self.find("#ovo-%d" % first).text)

        # Hatched, ringed, named, then copied into the stock after the register's question.
        chick = clutch + "-T1"
        Select(self.find("#estado-%d" % second)).select_by_visible_text("Eclodido")
        self.set_value("#eclosao-%d" % second, phone_fixture.TODAY)
        self.find("#anilha-%d" % second).send_keys("PT-77")
        self.find("#identificacao-%d" % second).send_keys(chick)
        self.submit("#alterar-%d" % second)
        self.shot("5-ovo-eclodido")
        d.execute_script("window.nidotecaTestOld = true;")
        button = self.find("#copiar-%d button" % second)
        d.execute_script("arguments[0].scrollIntoView({block: 'center'});", button)
        button.click()
        alert = WebDriverWait(d, 10).until(expected_conditions.alert_is_present())
        self.assertEqual(alert.text, "Copiar Registo para Plantel ?")
        alert.accept()
        self.wait_for_new_page()
        self.assertIn("No plantel", self.find("#ovo-%d" % second).text)
        self.assertFalse(self.all("#copiar-%d" % second))
        self.shot("6-ninhada-copiada")

        # The bird's page, reached from the clutch.
        d.execute_script("window.nidotecaTestOld = true;")
        self.find("#ovo-%d .feito a" % second).click()
        self.wait_for_new_page()
        self.assertIn(chick, d.title)
        self.assertIn("PT-77", d.find_element(By.TAG_NAME, "main").text)
        self.shot("7-ave")
        self.find("#peso-1").send_keys("2,5")
        self.find("#saude").send_keys("Bom aspeto")
        self.submit("#ave")
        self.assertEqual(self.find("#peso-1").get_attribute("value"), "2.5")
        d.get(self.server.base + "/pendentes")
        self.shot("8-pendentes")

        # What the database holds: the lines it had, and exactly the two new eggs.
        after = self.aviary.eggs(clutch)
        # The register's copy gives every line without a sex the sex "D".
        for row in before:
            row["Sexo"] = row["Sexo"] or "Indefinido"
        self.assertEqual(after[:len(before)], before)
        self.assertEqual([row["Ovo"] for row in after[len(before):]], [str(first), str(second)])
        clear, hatched = after[len(before):]
        self.assertEqual((clear["Data de Postura"], clear["Estado"], clear["Identificação"]),
                         (phone_fixture.TODAY.replace("-", "/"), "Infértil", ""))
        self.assertTrue(clear["Nascimento Previsto"] > clear["Data de Postura"])
        self.assertEqual((iso(hatched["Data de Postura"]), hatched["Estado"], iso(hatched["Data de Eclosão"]),
                          hatched["Anilha"], hatched["Identificação"]),
                         (yesterday, "Eclodido", phone_fixture.TODAY, "PT-77", chick))
        stock = {row["Identificação"]: row for row in self.aviary.table("plantel")}
        self.assertEqual(set(stock) - birds_before, {chick})
        self.assertEqual((stock[chick]["Raça"], stock[chick]["Ninhada"], stock[chick]["Anilha"]),
                         ("Cria", clutch, "PT-77"))
        self.assertTrue(self.server.alive())


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    ADMIN = sys.argv.pop(1)
    if not CHROMIUM or not os.path.exists(DRIVER):
        print("SKIPPED: Chromium or its driver is not installed (apt install chromium chromium-driver)")
        sys.exit(SKIP)
    try:
        import selenium  # noqa: F401
    except ImportError:
        print("SKIPPED: python3-selenium is not installed")
        sys.exit(SKIP)
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
