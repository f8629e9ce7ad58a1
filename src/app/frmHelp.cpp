#include "app/frmHelp.h"

#include "core/data/AppPaths.h"
#include "core/Pictures.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

frmHelp::frmHelp(QWidget* owner)
    : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this)), m_contents(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Ajuda do Nidoteca"));
    setWindowIcon(Pictures::appIcon());
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    // Links are followed here, so that each one finds its page in the language.
    m_browser->setOpenLinks(false);
    m_contents->setObjectName(QStringLiteral("lstTopics"));
    m_contents->setMaximumWidth(260);

    auto* tools = new QToolBar(this);
    tools->addAction(tr("◀ Anterior"), m_browser, &QTextBrowser::backward);
    tools->addAction(tr("Seguinte ▶"), m_browser, &QTextBrowser::forward);
    tools->addAction(tr("Início"), this, [this] { ShowDefaultTopic(); });

    auto* split = new QSplitter(this);
    split->addWidget(m_contents);
    split->addWidget(m_browser);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(split);
    resize(900, 640);

    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toString()); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toString()); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &frmHelp::followLink);
    // Back and forward move through the pages too.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &frmHelp::markCurrentTopic);
}

void frmHelp::loadContents()
{
    m_contents->clear();
    const AppPaths& paths = AppPaths::current();
    // The Portuguese manual is the whole manual; a translation may lack pages.
    QStringList pages = QDir(paths.help()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    pages.removeAll(QStringLiteral("index.html"));
    pages.prepend(QStringLiteral("index.html"));
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& page : pages) {
        QFile f(paths.helpFile(page));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const auto m = title.match(QString::fromUtf8(f.read(4096)));
        auto* item = new QListWidgetItem(m.hasMatch() ? m.captured(1) : page, m_contents);
        item->setData(Qt::UserRole, page);
    }
}

bool frmHelp::ShowDefaultTopic()
{
    return ShowTopic(QStringLiteral("index.html"));
}

bool frmHelp::ShowTopic(const QString& page)
{
    const QString name = page.section(QLatin1Char('#'), 0, 0);
    const QString path = AppPaths::current().helpFile(name);
    if (!QFileInfo(path).isFile())
        return false;
    if (m_contents->count() == 0)
        loadContents();
    // Pictures are looked for beside the page, then in the Portuguese manual.
    m_browser->setSearchPaths({QFileInfo(path).absolutePath(), AppPaths::helpFolder()});
    QUrl url = QUrl::fromLocalFile(path);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url);
    markCurrentTopic();
    return true;
}

QString frmHelp::currentPage() const
{
    return QFileInfo(m_browser->source().toLocalFile()).fileName();
}

void frmHelp::followLink(const QUrl& link)
{
    if (!link.scheme().isEmpty() && !link.isLocalFile()) {
        QDesktopServices::openUrl(link);
        return;
    }
    // An anchor of the page shown, or another page of the manual by its name.
    const QString name = link.path().isEmpty() ? currentPage() : QFileInfo(link.path()).fileName();
    ShowTopic(link.hasFragment() ? name + QLatin1Char('#') + link.fragment() : name);
}

void frmHelp::markCurrentTopic()
{
    const QString page = currentPage();
    for (int i = 0; i < m_contents->count(); ++i)
        if (m_contents->item(i)->data(Qt::UserRole).toString() == page)
            m_contents->setCurrentRow(i);
}

