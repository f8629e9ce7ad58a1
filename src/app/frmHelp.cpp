#include "app/frmHelp.h"

#include "core/data/AppPaths.h"
#include "core/Pictures.h"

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
    setWindowTitle(QStringLiteral("Ajuda do Nidoteca"));
    setWindowIcon(Pictures::appIcon());
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setOpenExternalLinks(true);
    m_contents->setObjectName(QStringLiteral("lstTopics"));
    m_contents->setMaximumWidth(260);

    auto* tools = new QToolBar(this);
    tools->addAction(QStringLiteral("◀ Anterior"), m_browser, &QTextBrowser::backward);
    tools->addAction(QStringLiteral("Seguinte ▶"), m_browser, &QTextBrowser::forward);
    tools->addAction(QStringLiteral("Início"), this, [this] { ShowDefaultTopic(); });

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
}

void frmHelp::loadContents()
{
    m_contents->clear();
    const QDir dir(AppPaths::helpFolder());
    QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    pages.removeAll(QStringLiteral("index.html"));
    pages.prepend(QStringLiteral("index.html"));
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString& page : pages) {
        QFile f(dir.filePath(page));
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
    const QString path = QDir(AppPaths::helpFolder()).filePath(page);
    if (!QFileInfo(path).isFile())
        return false;
    if (m_contents->count() == 0)
        loadContents();
    m_browser->setSearchPaths({AppPaths::helpFolder()});
    m_browser->setSource(QUrl::fromLocalFile(path));
    for (int i = 0; i < m_contents->count(); ++i)
        if (m_contents->item(i)->data(Qt::UserRole).toString() == page)
            m_contents->setCurrentRow(i);
    return true;
}

