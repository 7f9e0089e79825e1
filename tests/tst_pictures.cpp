#include "pictures/picture_catalogue.h"

#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void sizes();
};

void TestPictures::sizes()
{
    for (const pictures::Picture &picture : pictures::catalogue())
        QCOMPARE(pictures::pixmap(picture, 1).size(), picture.size);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
