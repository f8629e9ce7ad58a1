#include "phone/frmTelemovel.h"

#include "core/Dialogs.h"
#include "core/data/Clock.h"
#include "core/data/DbConnection.h"
#include "core/data/RegionalFormats.h"
#include "core/data/Steps.h"
#include "core/StopAndShow.h"
#include "phone/server/PhoneServer.h"
#include "phone/server/PhoneService.h"
#include "phone/data/PairingCodes.h"
#include "phone/data/PhoneAccess.h"
#include "core/data/PhoneSettings.h"
#include "reports/data/QrCode.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QCoreApplication>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Read when shown, after the translation is in place.
QString Caption()
{
    return QCoreApplication::translate("frmTelemovel", "Telemóvel no aviário");
}

QImage qrImage(const QString& text, int side)
{
    const report::QrItem code = report::makeQr(text, QRectF(0, 0, side, side), Caption());
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (code.modules <= 0)
        return image;
    QPainter p(&image);
    const double cell = double(side) / code.modules;
    for (int y = 0; y < code.modules; ++y)
        for (int x = 0; x < code.modules; ++x)
            if (code.dark.at(qsizetype(y) * code.modules + x))
                p.fillRect(QRectF(x * cell, y * cell, cell, cell), Qt::black);
    return image;
}

QString when(const QDateTime& t)
{
    return t.isValid() ? Regional::dateTime(t) : QString();
}

} // namespace

frmTelemovel::frmTelemovel(QWidget* parent)
    : MdiChild(parent),
      m_server(PhoneService::server()),
      m_lblEstado(new QLabel(this)),
      m_txtEndereco(new QLineEdit(this)),
      m_txtPorta(new QSpinBox(this)),
      m_cmdIniciar(new QPushButton(tr("Iniciar"), this)),
      m_cmdParar(new QPushButton(tr("Parar"), this)),
      m_imgQR(new QLabel(this)),
      m_txtEmparelhar(new QLineEdit(this)),
      m_lblValidade(new QLabel(this)),
      m_cmdNovoCodigo(new QPushButton(tr("Novo código"), this)),
      m_lstTelemoveis(new QTableWidget(this)),
      m_cmdEsquecer(new QPushButton(tr("Esquecer"), this)),
      m_txtCalendario(new QLineEdit(this)),
      m_chkCartoes(new QCheckBox(tr("O código QR dos cartões das gaiolas abre a página da ave ou da ninhada"), this))
{
    setObjectName(QStringLiteral("frmTelemovel"));
    setWindowTitle(Caption());
    m_lblEstado->setObjectName(QStringLiteral("lblEstado"));
    m_txtEndereco->setObjectName(QStringLiteral("txtEndereco"));
    m_txtPorta->setObjectName(QStringLiteral("txtPorta"));
    m_cmdIniciar->setObjectName(QStringLiteral("cmdIniciar"));
    m_cmdParar->setObjectName(QStringLiteral("cmdParar"));
    m_imgQR->setObjectName(QStringLiteral("imgQR"));
    m_txtEmparelhar->setObjectName(QStringLiteral("txtEmparelhar"));
    m_lblValidade->setObjectName(QStringLiteral("lblValidade"));
    m_cmdNovoCodigo->setObjectName(QStringLiteral("cmdNovoCodigo"));
    m_lstTelemoveis->setObjectName(QStringLiteral("lstTelemoveis"));
    m_cmdEsquecer->setObjectName(QStringLiteral("cmdEsquecer"));
    m_txtCalendario->setObjectName(QStringLiteral("txtCalendario"));
    m_chkCartoes->setObjectName(QStringLiteral("chkCartoes"));
    m_expiry.setObjectName(QStringLiteral("tmrValidade"));

    m_txtEndereco->setReadOnly(true);
    m_txtEmparelhar->setReadOnly(true);
    m_txtCalendario->setReadOnly(true);
    m_txtPorta->setRange(1024, 65535);
    m_txtPorta->setValue(PhoneSettings::port());
    m_imgQR->setFixedSize(200, 200);
    m_imgQR->setAlignment(Qt::AlignCenter);
    m_imgQR->setFrameShape(QFrame::Box);
    m_lstTelemoveis->setColumnCount(3);
    m_lstTelemoveis->setHorizontalHeaderLabels({tr("Telemóvel"), tr("Emparelhado"), tr("Último uso")});
    m_lstTelemoveis->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lstTelemoveis->setWordWrap(true);
    m_lstTelemoveis->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_lstTelemoveis->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_lstTelemoveis->verticalHeader()->hide();
    m_lstTelemoveis->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstTelemoveis->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstTelemoveis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_chkCartoes->setChecked(PhoneSettings::cardsHoldAddress());

    auto* serverBox = new QGroupBox(tr("Servidor"), this);
    auto* serverGrid = new QGridLayout(serverBox);
    serverGrid->addWidget(new QLabel(tr("Porta:"), serverBox), 0, 0);
    serverGrid->addWidget(m_txtPorta, 0, 1);
    serverGrid->addWidget(m_cmdIniciar, 0, 2);
    serverGrid->addWidget(m_cmdParar, 0, 3);
    serverGrid->addWidget(new QLabel(tr("Endereço:"), serverBox), 1, 0);
    serverGrid->addWidget(m_txtEndereco, 1, 1, 1, 3);
    serverGrid->addWidget(m_lblEstado, 2, 0, 1, 4);
    serverGrid->setColumnStretch(1, 1);

    auto* pairBox = new QGroupBox(tr("Emparelhar um telemóvel"), this);
    auto* pairLayout = new QHBoxLayout(pairBox);
    pairLayout->addWidget(m_imgQR, 0, Qt::AlignTop);
    auto* pairText = new QVBoxLayout;
    auto* howTo = new QLabel(tr("Abra a câmara do telemóvel, ligado à rede de casa, e leia o código. "
                                "O código serve uma só vez, durante 5 minutos."),
                             pairBox);
    howTo->setWordWrap(true);
    pairText->addWidget(howTo);
    pairText->addWidget(m_txtEmparelhar);
    pairText->addWidget(m_lblValidade);
    pairText->addWidget(m_cmdNovoCodigo, 0, Qt::AlignLeft);
    pairText->addStretch();
    pairLayout->addLayout(pairText, 1);

    auto* phonesBox = new QGroupBox(tr("Telemóveis emparelhados"), this);
    auto* phonesLayout = new QVBoxLayout(phonesBox);
    phonesLayout->addWidget(m_lstTelemoveis);
    phonesLayout->addWidget(m_cmdEsquecer, 0, Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(serverBox);
    // Side by side: the window fits the main window of a small screen.
    auto* middle = new QHBoxLayout;
    middle->addWidget(pairBox, 1);
    middle->addWidget(phonesBox, 1);
    layout->addLayout(middle, 1);
    auto* calendarRow = new QHBoxLayout;
    calendarRow->addWidget(new QLabel(tr("Calendário (só leitura):"), this));
    calendarRow->addWidget(m_txtCalendario, 1);
    layout->addLayout(calendarRow);
    layout->addWidget(m_chkCartoes);

    connect(m_cmdIniciar, &QPushButton::clicked, this, &frmTelemovel::start);
    connect(m_cmdParar, &QPushButton::clicked, this, &frmTelemovel::stop);
    connect(m_cmdNovoCodigo, &QPushButton::clicked, this, &frmTelemovel::newCode);
    connect(m_cmdEsquecer, &QPushButton::clicked, this, &frmTelemovel::forget);
    connect(m_chkCartoes, &QCheckBox::toggled, this, &frmTelemovel::cardsChanged);
    if (m_server)
        connect(m_server, &PhoneServer::devicesChanged, this, &frmTelemovel::showDevices);
    connect(m_lstTelemoveis, &QTableWidget::itemSelectionChanged, this, &frmTelemovel::showState);
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, [this] {
        m_imgQR->clear();
        m_txtEmparelhar->clear();
        m_lblValidade->setText(tr("O código expirou: peça um novo."));
    });
    showState();
    showDevices();
}

void frmTelemovel::start()
{
    if (!m_server)
        return;
    if (!m_server->start(QHostAddress::Any, quint16(m_txtPorta->value()))) {
        Dialogs::inform(this, tr("Não foi possível iniciar o servidor na porta %1: %2")
                                  .arg(m_txtPorta->value())
                                  .arg(m_server->errorString()),
                        Caption());
        showState();
        return;
    }
    Steps::run([this] { PhoneSettings::setPort(m_txtPorta->value()); });
    Steps::run([this] { PhoneSettings::setCardsBaseUrl(m_server->baseUrl()); });
    newCode();
    showState();
}

void frmTelemovel::stop()
{
    if (m_server)
        m_server->stop();
    m_expiry.stop();
    m_imgQR->clear();
    m_txtEmparelhar->clear();
    m_lblValidade->clear();
    showState();
}

void frmTelemovel::newCode()
{
    if (!m_server || !m_server->isRunning())
        return;
    const QString url = m_server->pairingUrl();
    m_txtEmparelhar->setText(url);
    m_txtEmparelhar->setCursorPosition(0);
    StopAndShow::run(this, FailureMessage::titled(Caption()),
                     [&] { m_imgQR->setPixmap(QPixmap::fromImage(qrImage(url, m_imgQR->width() - 4))); });
    const QDateTime until = Clock::now().addSecs(PairingCodes::LifetimeSeconds);
    m_lblValidade->setText(tr("Válido até %1.").arg(Regional::time(until.time())));
    m_expiry.start(int(PairingCodes::LifetimeSeconds * 1000));
}

void frmTelemovel::forget()
{
    const auto selected = m_lstTelemoveis->selectedItems();
    if (selected.isEmpty())
        return;
    QTableWidgetItem* first = m_lstTelemoveis->item(selected.first()->row(), 0);
    const qint64 id = first->data(Qt::UserRole).toLongLong();
    if (!Dialogs::ask(this, tr("Esquecer o telemóvel \"%1\"? Deixa de poder abrir as páginas até ser emparelhado de novo.")
                                .arg(first->text()),
                      Caption()))
        return;
    StopAndShow::run(this, FailureMessage::titled(Caption()), [&] { PhoneAccess::forget(DbConnection::get(), id); });
    showDevices();
}

void frmTelemovel::showState()
{
    if (!m_server) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_cmdIniciar, m_cmdParar, m_txtPorta, m_cmdNovoCodigo, m_cmdEsquecer})
            w->setEnabled(false);
        const QString cause = DbConnection::IsOpen() ? DbConnection::ReadOnlyCause() : DbConnection::OpenFailureMessage();
        m_lblEstado->setText(tr("Os telemóveis não podem gravar nesta base de dados: %1").arg(cause));
        return;
    }
    const bool running = m_server->isRunning();
    m_cmdIniciar->setEnabled(!running);
    m_cmdParar->setEnabled(running);
    m_txtPorta->setEnabled(!running);
    m_cmdNovoCodigo->setEnabled(running);
    m_cmdEsquecer->setEnabled(!m_lstTelemoveis->selectedItems().isEmpty());
    m_txtEndereco->setText(running ? m_server->baseUrl() : QString());
    m_lblEstado->setText(running ? tr("A servir a rede de casa na porta %1.").arg(m_server->port())
                                 : tr("Parado: nenhum telemóvel chega ao programa."));
    if (running && m_txtCalendario->text().isEmpty())
        Steps::run([this] {
            m_txtCalendario->setText(m_server->calendarUrl());
            m_txtCalendario->setCursorPosition(0);
        });
    if (!running)
        m_txtCalendario->clear();
}

void frmTelemovel::showDevices()
{
    std::vector<PhoneAccess::Device> devices;
    if (m_server)
        Steps::run([&] { devices = PhoneAccess::devices(DbConnection::get()); });
    m_lstTelemoveis->setRowCount(int(devices.size()));
    for (int row = 0; row < int(devices.size()); ++row) {
        const auto& d = devices[size_t(row)];
        auto* name = new QTableWidgetItem(d.name);
        name->setData(Qt::UserRole, d.id);
        m_lstTelemoveis->setItem(row, 0, name);
        m_lstTelemoveis->setItem(row, 1, new QTableWidgetItem(when(d.paired)));
        m_lstTelemoveis->setItem(row, 2, new QTableWidgetItem(when(d.lastUse)));
    }
    showState();
}

void frmTelemovel::cardsChanged(bool address)
{
    Steps::run([address] { PhoneSettings::setCardsHoldAddress(address); });
}
