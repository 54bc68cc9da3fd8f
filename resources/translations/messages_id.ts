<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ReaderMessage</name>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, baris %2, kolom %3: %4</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, baris %2: %3</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Arsip %1 tidak dapat dibuka: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Arsip %1 tidak dapat dibuka</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Arsip %1 tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Arsip %1 tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Arsip %1 tidak dapat dibuat: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Arsip %1 tidak dapat ditulis: %2</translation>
    </message>
    <message>
        <source>Premature end of document</source>
        <translation>Dokumen berakhir sebelum waktunya</translation>
    </message>
    <message>
        <source>the quoted field is not closed</source>
        <translation>kolom yang diawali tanda kutip tidak ditutup</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>ada tanda kutip di dalam kolom yang tidak diawali tanda kutip</translation>
    </message>
    <message>
        <source>a closing quote must be followed by a separator or the line's end</source>
        <translation>tanda kutip penutup harus diikuti pemisah atau akhir baris</translation>
    </message>
    <message>
        <source>syntax error near %1</source>
        <translation>kesalahan tata bahasa di dekat %1</translation>
    </message>
    <message>
        <source>syntax error in line %1 near %2</source>
        <translation>kesalahan tata bahasa di baris %1 di dekat %2</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>kesalahan tata bahasa</translation>
    </message>
    <message>
        <source>not a DOT graph</source>
        <translation>bukan graf DOT</translation>
    </message>
    <message>
        <source>the file holds no graph</source>
        <translation>arsip ini tidak berisi graf</translation>
    </message>
    <message>
        <source>the file holds no &lt;graph&gt; element</source>
        <translation>arsip ini tidak berisi elemen &lt;graph&gt;</translation>
    </message>
    <message>
        <source>a document type declaration is not accepted</source>
        <translation>deklarasi jenis dokumen (DOCTYPE) tidak diterima</translation>
    </message>
    <message>
        <source>the document ends too early</source>
        <translation>dokumen berakhir terlalu cepat</translation>
    </message>
    <message>
        <source>the string is not closed</source>
        <translation>string tidak ditutup</translation>
    </message>
    <message>
        <source>the list is not closed</source>
        <translation>daftar tidak ditutup</translation>
    </message>
    <message>
        <source>a key is expected here</source>
        <translation>seharusnya ada kunci di sini</translation>
    </message>
    <message>
        <source>the first name is empty</source>
        <translation>nama pertama kosong</translation>
    </message>
    <message>
        <source>the second name is empty</source>
        <translation>nama kedua kosong</translation>
    </message>
    <message>
        <source>a row needs an id or both a source and a target</source>
        <translation>sebuah baris perlu id, atau sumber dan tujuan</translation>
    </message>
    <message>
        <source>the edge names an unknown id %1</source>
        <translation>rusuk menyebut id yang tidak dikenal %1</translation>
    </message>
    <message>
        <source>the edge names an unknown vertex %1</source>
        <translation>rusuk menyebut verteks yang tidak dikenal %1</translation>
    </message>
    <message>
        <source>the id %1 is given twice</source>
        <translation>id %1 ditulis dua kali</translation>
    </message>
    <message>
        <source>a &lt;node&gt; has no id</source>
        <translation>sebuah &lt;node&gt; tidak ber-id</translation>
    </message>
    <message>
        <source>an &lt;edge&gt; needs a source and a target</source>
        <translation>sebuah &lt;edge&gt; perlu sumber dan tujuan</translation>
    </message>
    <message>
        <source>the node has no id</source>
        <translation>verteks tidak ber-id</translation>
    </message>
    <message>
        <source>the edge has no source</source>
        <translation>rusuk tidak bersumber</translation>
    </message>
    <message>
        <source>the edge has no target</source>
        <translation>rusuk tidak bertujuan</translation>
    </message>
    <message>
        <source>a coordinate must be a number</source>
        <translation>koordinat harus berupa angka</translation>
    </message>
    <message>
        <source>a name is longer than %1 bytes</source>
        <translation>sebuah nama lebih panjang dari %1 bita</translation>
    </message>
    <message>
        <source>the gzip data ends too early</source>
        <translation>data gzip berakhir terlalu cepat</translation>
    </message>
    <message>
        <source>the gzip data is followed by bytes that are not gzip data</source>
        <translation>data gzip diikuti bita yang bukan data gzip</translation>
    </message>
    <message>
        <source>%1: %2 edge label(s) left out</source>
        <translation>%1: %2 label rusuk ditinggalkan</translation>
    </message>
    <message>
        <source>%1: %2 edge weight(s) left out</source>
        <translation>%1: %2 bobot rusuk ditinggalkan</translation>
    </message>
    <message>
        <source>%1: %2 edge(s) from a vertex to itself left out</source>
        <translation>%1: %2 rusuk dari verteks ke dirinya sendiri ditinggalkan</translation>
    </message>
    <message>
        <source>%1: %2 repeated edge(s) left out</source>
        <translation>%1: %2 rusuk berulang ditinggalkan</translation>
    </message>
    <message>
        <source>%1: %2 arc(s) of a directed graph read as undirected edges</source>
        <translation>%1: %2 busur graf berarah dibaca sebagai rusuk tak berarah</translation>
    </message>
    <message>
        <source>%1: %2 arc(s) joined with the opposite arc into one edge</source>
        <translation>%1: %2 busur digabung dengan busur lawannya menjadi satu rusuk</translation>
    </message>
    <message>
        <source>%1: %2 name(s) with line breaks: each line break became a space</source>
        <translation>%1: %2 nama berisi pindah baris: setiap pindah baris menjadi spasi</translation>
    </message>
    <message>
        <source>%1: %2 vertex(es) on a cell that another vertex has moved to the nearest free cell</source>
        <translation>%1: %2 verteks di sel yang sudah ditempati verteks lain dipindah ke sel kosong terdekat</translation>
    </message>
    <message>
        <source>%1: %2 position(s) that are not finite numbers ignored; the graph is laid out</source>
        <translation>%1: %2 posisi yang bukan bilangan terhingga diabaikan; grafnya ditata ulang</translation>
    </message>
    <message>
        <source>%1: %2 edges (%3 of them made by edges between subgraphs, each joining every vertex of one to every vertex of the other)</source>
        <translation>%1: %2 rusuk (%3 di antaranya dibuat oleh rusuk antar-subgraf, yang masing-masing menghubungkan setiap verteks subgraf yang satu dengan setiap verteks subgraf yang lain)</translation>
    </message>
    <message>
        <source>%1: %2 edges</source>
        <translation>%1: %2 rusuk</translation>
    </message>
    <message>
        <source>the gzip data is damaged (%1)</source>
        <translation>data gzip rusak (%1)</translation>
    </message>
    <message>
        <source>the edge names an unknown node id %1</source>
        <translation>rusuk menyebut id verteks yang tidak dikenal %1</translation>
    </message>
    <message>
        <source>unexpected character %1</source>
        <translation>karakter %1 tidak diharapkan di sini</translation>
    </message>
    <message>
        <source>the file holds no %1</source>
        <translation>arsip ini tidak berisi %1</translation>
    </message>
    <message>
        <source>Edge list</source>
        <translation>Daftar sisi</translation>
    </message>
</context>
</TS>
