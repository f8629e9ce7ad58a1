#include "stock/data/ParentLookup.h"

#include "core/data/Steps.h"

namespace {

QString firstText(const QVariant& stock, const QVariant& archive)
{
    if (!stock.isNull())
        return stock.toString();
    if (!archive.isNull())
        return archive.toString();
    return {};
}

} // namespace

ParentLookup::ParentLookup(const db::ConnectionPtr& connection)
    : m_connection(connection)
    , m_kept(connection->prepare(
          QStringLiteral("SELECT 0, Identificação, Anilha FROM Passaros WHERE Identificação = ?1 "
                         "UNION ALL SELECT 1, Identificação, Anilha FROM Arquivo_Passaros WHERE Identificação = ?1")))
    // A savepoint, not BEGIN: the lookup may be used inside a unit of work already open.
    , m_beginReading(connection->prepare(QStringLiteral("SAVEPOINT ParentLookup")))
    , m_endReading(connection->prepare(QStringLiteral("RELEASE ParentLookup")))
{
}

ParentLookup::Reading::Reading(ParentLookup& lookup)
    : m_lookup(lookup)
{
    m_open = Steps::run([this] { m_lookup.m_beginReading.exec(); });
    m_lookup.m_beginReading.reset();
}

ParentLookup::Reading::~Reading()
{
    if (m_open)
        Steps::run([this] { m_lookup.m_endReading.exec(); });
    m_lookup.m_endReading.reset();
}

void ParentLookup::Prepare(const QString& identificacao)
{
    m_parentage.reset();
    if (identificacao.trimmed().isEmpty())
        return;
    const bool read = Steps::run([&] {
        // The lookup shows its birds from the bird tables itself: the ancestry's links are all it needs.
        if (!m_reader)
            m_reader.emplace(m_connection, Parentage::AncestryReader::StockAndArchive::Skip);
        m_parentage = m_reader->read({identificacao});
    });
    // Prepared afresh next time: what failed may have been the statement itself.
    if (!read)
        m_reader.reset();
}

CAve ParentLookup::FindFather(const QString& identificacao)
{
    return find(identificacao, true);
}

CAve ParentLookup::FindMother(const QString& identificacao)
{
    return find(identificacao, false);
}

CAve ParentLookup::find(const QString& identificacao, bool father)
{
    if (identificacao.trimmed().isEmpty())
        return {};
    int bird = m_parentage ? m_parentage->find(identificacao) : Parentage::Unknown;
    if (bird == Parentage::Unknown) {
        Prepare(identificacao);
        bird = m_parentage ? m_parentage->find(identificacao) : Parentage::Unknown;
    }
    if (bird == Parentage::Unknown)
        return {};
    const int parent = father ? m_parentage->father(bird) : m_parentage->mother(bird);
    if (parent == Parentage::Unknown)
        return {};
    return kept(m_parentage->identification(parent));
}

// Identification from the stock, else from the archive; the ring likewise,
// each on its own (a stock row without a ring shows the archive's). A parent
// in neither table is the missing bird.
CAve ParentLookup::kept(const QString& identificacao)
{
    QVariant values[2][2];
    Steps::run([&] {
        m_kept.bind(1, identificacao);
        while (m_kept.next()) {
            const int table = m_kept.value(0).toInt();
            values[table][0] = m_kept.value(1);
            values[table][1] = m_kept.value(2);
            // The stock's row comes first; with its ring it says all, and the archive is never searched.
            if (table == 0 && !values[0][1].isNull())
                break;
        }
    });
    // Never left stepped, failed or not: it would hold the database's read transaction.
    m_kept.reset();
    return CAve(firstText(values[0][0], values[1][0]), firstText(values[0][1], values[1][1]));
}
