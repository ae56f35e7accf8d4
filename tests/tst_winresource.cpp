// The Windows resource script, compiled by the resource compiler the build found
// and read back from the compiled .res: the program's icon group and version block.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

constexpr int IconType = 3;       // RT_ICON
constexpr int GroupIconType = 14; // RT_GROUP_ICON
constexpr int VersionType = 16;   // RT_VERSION

// Reads two bytes, low byte first, on a machine of either byte order and at an odd offset too.
// There is no range check here: the caller must know that at + 2 lies within the bytes.
quint16 Word(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Dword(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Rounds up to a multiple of four and leaves such a multiple alone: 42 becomes 44, and 44 stays
// 44.
qsizetype Align4(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// A resource's type or name: a number, or else a string.
struct Id
{
    // -1 marks a name given as a string. Numbers are read from 16 bits, so they lie between 0 and
    // 65535 and cannot be mistaken for it.
    int number = -1;
    QString text;
};

struct Resource
{
    Id type;
    Id name;
    quint16 language = 0;
    QByteArray data;
};

// Collects UTF-16 units up to a zero or the end of the bytes, and sets *end just past the
// terminator. "AB" at offset 10 has its zero at 14, so *end becomes 16. The start is passed by
// value, so a caller may give the same variable as start and end.
QString Utf16(const QByteArray &bytes, qsizetype at, qsizetype *end)
{
    QString text;
    while (at + 2 <= bytes.size() && Word(bytes, at) != 0) {
        text.append(QChar(Word(bytes, at)));
        at += 2;
    }
    *end = at + 2;
    return text;
}

// Moves at past what it read, so that the type and the name can be read one after the other.
Id ReadId(const QByteArray &bytes, qsizetype &at)
{
    Id id;
    // 0xffff announces a number in the next word: the words 0xffff and 14 are the number 14 and
    // take four bytes. Without that mark, the word is already the first letter of a string.
    if (Word(bytes, at) == 0xffff) {
        id.number = Word(bytes, at + 2);
        at += 4;
    } else {
        id.text = Utf16(bytes, at, &at);
    }
    return id;
}

// The entries of a 32-bit .res file, the empty one in front left out.
std::optional<QList<Resource>> ParseRes(const QByteArray &file)
{
    QList<Resource> resources;
    qsizetype at = 0;
    // 32 bytes is the shortest header: 8 for the two sizes, 4 each for a numeric type and name,
    // and 16 of fixed fields.
    while (at + 32 <= file.size()) {
        const quint32 dataSize = Dword(file, at);
        const quint32 headerSize = Dword(file, at + 4);
        // Refuses the whole file if an entry's header is too short or its data would run past the
        // end. The lower bound also means that each round moves on by at least 32 bytes.
        if (headerSize < 32 || at + headerSize + dataSize > quint64(file.size()))
            return std::nullopt;
        qsizetype field = at + 8;
        Resource resource;
        resource.type = ReadId(file, field);
        resource.name = ReadId(file, field);
        // A string as type or name can end between two multiples of four; the fixed fields start
        // at the next one.
        field = Align4(field);
        // The language follows four bytes of data version and two of memory flags.
        resource.language = Word(file, field + 6);
        resource.data = file.mid(at + headerSize, dataSize);
        // A 32-bit .res file opens with an entry of type 0 without data, which marks the format
        // and is no resource.
        if (!(dataSize == 0 && resource.type.number == 0))
            resources.append(resource);
        // Entries start at multiples of four, whereas dataSize leaves the padding out: a 32-byte
        // header with 10 bytes of data ends at 42, and the next entry begins at 44.
        at = Align4(at + headerSize + dataSize);
    }
    return resources;
}

// A node of the version block: its key, its value and its children.
struct VersionNode
{
    QString key;
    int type = 0; // 1: text
    // Filled for binary nodes, while text below is filled for those of type 1; the other one stays
    // empty.
    QByteArray value;
    QString text;
    QList<VersionNode> children;

    // Looks among the direct children and gives the first with exactly this key, or null. The
    // pointer leads into children, so it holds as long as this node is neither changed nor
    // destroyed.
    const VersionNode *child(const QString &name) const
    {
        for (const VersionNode &c : children)
            if (c.key == name)
                return &c;
        return nullptr;
    }
};

// Reads the node at the given offset, then calls itself for each child. Offsets count from the
// start of the whole block, because the padding does too; that is why the full bytes are handed
// down and not a slice for each child. The limit is the parent's end, which no child may read
// beyond.
VersionNode ParseVersion(const QByteArray &bytes, qsizetype at, qsizetype limit)
{
    VersionNode node;
    const quint16 length = Word(bytes, at);
    const quint16 valueLength = Word(bytes, at + 2);
    node.type = Word(bytes, at + 4);
    qsizetype field = at + 6;
    node.key = Utf16(bytes, field, &field);
    field = Align4(field);
    const qsizetype end = std::min(at + length, limit);
    if (node.type == 1) {
        // Text values count UTF-16 units, the terminating zero included.
        for (int i = 0; i < valueLength && field + 2 * i + 2 <= end; ++i) {
            const quint16 unit = Word(bytes, field + 2 * i);
            if (unit == 0)
                break;
            node.text.append(QChar(unit));
        }
        // Steps on by the declared length and not by the characters taken, so a zero that ends the
        // text early does not shift the place of the children.
        field = Align4(field + 2 * valueLength);
    } else {
        node.value = bytes.mid(field, valueLength);
        field = Align4(field + valueLength);
    }
    while (field + 6 <= end) {
        const quint16 childLength = Word(bytes, field);
        // A length of zero would leave field where it is, and the loop would not end.
        if (childLength == 0)
            break;
        node.children.append(ParseVersion(bytes, field, end));
        field = Align4(field + childLength);
    }
    return node;
}

// Cuts one image out of the .ico file. The file has a 6-byte header with the image count at offset
// 4, then 16-byte entries that hold the image's size at 8 and its offset at 12. For index 1 the
// entry starts at 22, so size and offset are read at 30 and 34. A file that cannot be opened, or
// an index beyond the count, gives an empty array.
QByteArray WindowIconImage(int index)
{
    QFile file(QStringLiteral(FOKARIY_ASSETS "temple.ico"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray ico = file.readAll();
    if (ico.size() < 6 + 16 * (index + 1) || Word(ico, 4) <= index)
        return QByteArray();
    const qsizetype entry = 6 + 16 * index;
    return ico.mid(Dword(ico, entry + 12), Dword(ico, entry + 8));
}

} // namespace

// Compiles the script once, in initTestCase, and lets each test look at the parsed result. If the
// tools are missing, the skip in initTestCase skips the tests as well.
class WinResourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void shouldNameIconGroupOneWithIcons30001And30002();
    void shouldHoldTheWindowIconsImagesByteForByte_data();
    void shouldHoldTheWindowIconsImagesByteForByte();
    void shouldHoldNoOtherIcons();
    void shouldStampVersionOneInTheFixedBlock();
    void shouldCarryVersionStrings_data();
    void shouldCarryVersionStrings();
    void shouldDeclareRussianUnicodeTranslation();

private:
    // Filled once in initTestCase. ofType and find return pointers into this list, so it must not
    // change while a test uses them.
    QList<Resource> m_resources;
    VersionNode m_version;

    QList<const Resource *> ofType(int type) const
    {
        QList<const Resource *> found;
        for (const Resource &r : m_resources)
            if (r.type.number == type)
                found.append(&r);
        return found;
    }
    // Finds numeric names only: a resource named by a string has the number -1. The result is null
    // if there is none.
    const Resource *find(int type, int name) const
    {
        for (const Resource *r : ofType(type))
            if (r->name.number == name)
                return r;
        return nullptr;
    }
    // Gives the string table only if there is exactly one, so a second language added to the
    // script makes the tests that ask for it fail.
    const VersionNode *strings() const
    {
        const VersionNode *file = m_version.child(QStringLiteral("StringFileInfo"));
        return file && file->children.size() == 1 ? &file->children.first() : nullptr;
    }
};

void WinResourceTest::initTestCase()
{
    const QString windres = QStringLiteral(WINDRES);
    const QString preprocessor = QStringLiteral(RC_PREPROCESSOR);
    if (!QFileInfo(windres).isExecutable())
        QSKIP("i686-w64-mingw32-windres was not found when the build was configured "
              "(Debian: binutils-mingw-w64-i686), so the Windows resources are not checked");
    if (!QFileInfo(preprocessor).isExecutable())
        QSKIP("no C preprocessor (cpp) was found for the resource compiler, so the Windows "
              "resources are not checked");

    // The directory goes when this function returns; by then the parsed resources hold their own
    // copies of the data.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString res = dir.filePath(QStringLiteral("fokariy.res"));
    QProcess compiler;
    // Error output joins the normal output, so that a failure below can show what the compiler
    // complained of.
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(windres, {QStringLiteral("--preprocessor=") + preprocessor, QStringLiteral("-O"),
                             QStringLiteral("res"), QStringLiteral("-o"), res, QStringLiteral(RC_SCRIPT)});
    // Also false if the program could not be started at all, not just after the 60 seconds.
    QVERIFY2(compiler.waitForFinished(60000), "the resource compiler did not finish");
    const QByteArray said = compiler.readAll();
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0, said.constData());

    QFile file(res);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<QList<Resource>> parsed = ParseRes(file.readAll());
    QVERIFY2(parsed.has_value(), "the .res file does not parse");
    m_resources = *parsed;

    const Resource *version = find(VersionType, 1);
    QVERIFY2(version, "no version block 1");
    m_version = ParseVersion(version->data, 0, version->data.size());
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
}

void WinResourceTest::shouldNameIconGroupOneWithIcons30001And30002()
{
    const Resource *group = find(GroupIconType, 1);
    QVERIFY2(group, "no icon group 1");
    const QByteArray &dir = group->data;
    // A header of 6 bytes and two entries of 14. An entry is two bytes shorter than in an .ico
    // file, because it ends in a 16-bit icon id where the file has a 32-bit offset.
    QCOMPARE(dir.size(), 6 + 2 * 14);
    QCOMPARE(Word(dir, 0), quint16(0));
    QCOMPARE(Word(dir, 2), quint16(1));
    QCOMPARE(Word(dir, 4), quint16(2));
    const int sizes[] = {32, 16};
    const int ids[] = {30001, 30002};
    for (int i = 0; i < 2; ++i) {
        const qsizetype at = 6 + 14 * i;
        QCOMPARE(int(quint8(dir[at])), sizes[i]);
        QCOMPARE(int(quint8(dir[at + 1])), sizes[i]);
        QCOMPARE(int(quint8(dir[at + 2])), 16); // colours
        QCOMPARE(Word(dir, at + 4), quint16(1));
        // Four bits a pixel, which agrees with the 16 colours checked above.
        QCOMPARE(Word(dir, at + 6), quint16(4));
        QCOMPARE(int(Word(dir, at + 12)), ids[i]);
        const Resource *icon = find(IconType, ids[i]);
        QVERIFY2(icon, qPrintable(QString::number(ids[i])));
        // The group repeats each image's size, and it must match the icon resource the entry
        // points to.
        QCOMPARE(qsizetype(Dword(dir, at + 8)), icon->data.size());
    }
}

void WinResourceTest::shouldHoldTheWindowIconsImagesByteForByte_data()
{
    QTest::addColumn<int>("id");
    // The image's place within temple.ico, counted from 0.
    QTest::addColumn<int>("image");
    QTest::newRow("30001, 32 x 32") << 30001 << 0;
    QTest::newRow("30002, 16 x 16") << 30002 << 1;
}

void WinResourceTest::shouldHoldTheWindowIconsImagesByteForByte()
{
    QFETCH(int, id);
    QFETCH(int, image);
    const Resource *icon = find(IconType, id);
    QVERIFY(icon);
    const QByteArray expected = WindowIconImage(image);
    // WindowIconImage returns an empty array when it finds nothing; the test stops here then,
    // before it compares.
    QVERIFY(expected.size() > 40);
    // Compared as hex, so that a mismatch is printed as readable text.
    QCOMPARE(icon->data.toHex(), expected.toHex());
}

void WinResourceTest::shouldHoldNoOtherIcons()
{
    QList<int> icons;
    for (const Resource *r : ofType(IconType))
        icons.append(r->name.number);
    // The order within the .res file does not matter. An icon named by a string would appear here
    // as -1 and fail the comparison.
    std::sort(icons.begin(), icons.end());
    QCOMPARE(icons, (QList<int>{30001, 30002}));
    QList<int> groups;
    for (const Resource *r : ofType(GroupIconType))
        groups.append(r->name.number);
    QCOMPARE(groups, QList<int>{1});
}

void WinResourceTest::shouldStampVersionOneInTheFixedBlock()
{
    // The root node is binary, so its fixed block is in value and not in text.
    const QByteArray &fixed = m_version.value;
    QCOMPARE(fixed.size(), 52);
    QCOMPARE(Dword(fixed, 0), quint32(0xfeef04bd));
    // The upper 16 bits are the major number and the lower ones the minor: 0x0001 and 0x0000 make
    // 1.0.
    QCOMPARE(Dword(fixed, 8), quint32(0x00010000));  // file version 1.0
    QCOMPARE(Dword(fixed, 12), quint32(0));          // .0.0
    QCOMPARE(Dword(fixed, 16), quint32(0x00010000)); // product version 1.0
    QCOMPARE(Dword(fixed, 20), quint32(0));
    QCOMPARE(Dword(fixed, 32), quint32(0x40004));   // 32-bit Windows
    QCOMPARE(Dword(fixed, 36), quint32(1));          // an application
}

void WinResourceTest::shouldCarryVersionStrings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("file version") << "FileVersion" << "1.00";
    QTest::newRow("product version") << "ProductVersion" << "1.00";
    QTest::newRow("internal name") << "InternalName" << "Фокарий";
    QTest::newRow("file name") << "OriginalFilename" << "Фокарий.exe";
    QTest::newRow("product name") << "ProductName" << "Фокарий";
}

void WinResourceTest::shouldCarryVersionStrings()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const VersionNode *table = strings();
    QVERIFY2(table, "no single string table");
    const VersionNode *entry = table->child(key);
    QVERIFY2(entry, qPrintable(key));
    QCOMPARE(entry->type, 1);
    QCOMPARE(entry->text, value);
}

void WinResourceTest::shouldDeclareRussianUnicodeTranslation()
{
    const VersionNode *table = strings();
    QVERIFY(table);
    // The key is language and code page in hex: 0419 is Russian and 04B0 is 1200, UTF-16. The
    // Translation value below must name the same pair as numbers.
    QCOMPARE(table->key, QStringLiteral("041904B0"));
    const VersionNode *var = m_version.child(QStringLiteral("VarFileInfo"));
    QVERIFY(var);
    const VersionNode *translation = var->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    // One pair of 16-bit numbers; a second translation would make it 8 bytes.
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(Word(translation->value, 0), quint16(0x0419));
    QCOMPARE(Word(translation->value, 2), quint16(1200));
    // The resources themselves are Russian too.
    for (const Resource &r : m_resources)
        QCOMPARE(r.language, quint16(0x0419));
}

QTEST_MAIN(WinResourceTest)
#include "tst_winresource.moc"
