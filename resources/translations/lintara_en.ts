<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="id_ID">
<context>
    <name>BackgroundRead</name>
    <message>
        <source>Batal</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CellPopup</name>
    <message>
        <source>Tambah verteks</source>
        <translation>Add vertex</translation>
    </message>
    <message>
        <source>Hapus verteks</source>
        <translation>Delete vertex</translation>
    </message>
    <message>
        <source>Hubungi verteks</source>
        <translation>Connect vertex</translation>
    </message>
    <message>
        <source>Putuskan rusuk</source>
        <translation>Disconnect edge</translation>
    </message>
    <message>
        <source>Beri Nama...</source>
        <translation>Name...</translation>
    </message>
    <message>
        <source>Tandai sebagai Verteks Awal</source>
        <translation>Mark as Start Vertex</translation>
    </message>
    <message>
        <source>Tandai sebagai Verteks Akhir</source>
        <translation>Mark as Finish Vertex</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Bandingkan algoritme</source>
        <translation>Compare algorithms</translation>
    </message>
    <message>
        <source>Kelima pencarian dari START ke FINISH pada graf ini. Pilih satu baris lalu &quot;Tampilkan di kanvas&quot; untuk melihat hasilnya.</source>
        <translation>All five searches from START to FINISH on this graph. Choose a row, then &quot;Show on canvas&quot; to see its result.</translation>
    </message>
    <message>
        <source>Algoritme</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Panjang jalur</source>
        <translation>Path length</translation>
    </message>
    <message>
        <source>Rusuk pada jalur</source>
        <translation>Edges on path</translation>
    </message>
    <message>
        <source>Verteks ditetapkan</source>
        <translation>Vertices settled</translation>
    </message>
    <message>
        <source>Waktu</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Tampilkan di kanvas</source>
        <translation>Show on canvas</translation>
    </message>
    <message>
        <source>Tutup</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tidak ada jalur</source>
        <translation>no path</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>CoreMessage</name>
    <message>
        <source>Kesalahan kata kunci pada arsip: %1</source>
        <translation>Wrong keyword in the file: %1</translation>
    </message>
    <message>
        <source>Kesalahan penghubung verteks pada arsip;<byte value="xd"/>
X1=%1  Y1=%2  X2=%3  Y2=%4</source>
        <translation>Wrong vertex connector in the file;<byte value="xd"/>
X1=%1  Y1=%2  X2=%3  Y2=%4</translation>
    </message>
    <message>
        <source>Arsip belum disimpan.<byte value="xd"/>
Simpan sekarang?</source>
        <translation>The file is not saved.<byte value="xd"/>
Save it now?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Lewati sisanya</source>
        <translation>Skip the rest</translation>
    </message>
    <message>
        <source>&amp;Ya</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Tidak</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Batal</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Buang</source>
        <translation>&amp;Discard</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Tambah verteks</source>
        <translation>Add vertex</translation>
    </message>
    <message>
        <source>Hapus verteks</source>
        <translation>Delete vertex</translation>
    </message>
    <message>
        <source>Hubungi verteks</source>
        <translation>Connect vertex</translation>
    </message>
    <message>
        <source>Putuskan rusuk</source>
        <translation>Disconnect edge</translation>
    </message>
    <message>
        <source>Pindahkan verteks</source>
        <translation>Move vertex</translation>
    </message>
    <message>
        <source>Beri Nama...</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Tandai sebagai Verteks Awal</source>
        <translation>Mark as Start Vertex</translation>
    </message>
    <message>
        <source>Tandai sebagai Verteks Akhir</source>
        <translation>Mark as Finish Vertex</translation>
    </message>
    <message>
        <source>Pindahkan pilihan</source>
        <translation>Move selection</translation>
    </message>
    <message>
        <source>Hapus pilihan</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <source>Potong</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Tempel</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>GraphView</name>
    <message>
        <source>tanpa nama (%1, %2)</source>
        <translation>unnamed (%1, %2)</translation>
    </message>
    <message>
        <source>verteks tanpa nama</source>
        <translation>unnamed vertex</translation>
    </message>
    <message>
        <source>verteks %1</source>
        <translation>vertex %1</translation>
    </message>
    <message>
        <source>%1 rusuk</source>
        <translation>%1 edges</translation>
    </message>
    <message>
        <source>tingkat %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>dipilih</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>dilalui rusuk %1 - %2</source>
        <translation>on the edge %1 - %2</translation>
    </message>
    <message>
        <source>kosong</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Graf, sel (%1, %2): %3</source>
        <translation>Graph, cell (%1, %2): %3</translation>
    </message>
    <message>
        <source>%1 verteks, %2 rusuk.</source>
        <translation>%1 vertices, %2 edges.</translation>
    </message>
    <message>
        <source>Pencarian langkah demi langkah, langkah %1.</source>
        <translation>Search step by step, step %1.</translation>
    </message>
    <message>
        <source>Jalur terpendek: %1 rusuk.</source>
        <translation>Shortest path: %1 edges.</translation>
    </message>
    <message>
        <source>Tidak ada jalur dari START ke FINISH.</source>
        <translation>No path from START to FINISH.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Menurut sistem</source>
        <translation>As the system says</translation>
    </message>
    <message>
        <source>Ba&amp;hasa</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Bahasa yang dipilih berlaku mulai Lintara dibuka lagi.</source>
        <translation>The chosen language applies from the next start of Lintara.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Buka</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Arsip verteks (*.grf)</source>
        <translation>Vertex files (*.grf)</translation>
    </message>
    <message>
        <source>Simpan sebagai</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Penyunting Verteks</source>
        <translation>Vertex Editor</translation>
    </message>
    <message>
        <source>Baru</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Buka...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>&amp;Simpan</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Simpan seb&amp;agai...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Impor...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Ekspor...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Cetak...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Urungkan</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ulangi</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Potong</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Salin</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Tempel</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Hapus</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Pilih semua</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Perbesar</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Perkecil</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Ukuran asli</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Tampilkan semua</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>&amp;Cari!</source>
        <translation>&amp;Search!</translation>
    </message>
    <message>
        <source>Mulai langkah demi langkah</source>
        <translation>Start Step by Step</translation>
    </message>
    <message>
        <source>Langkah maju</source>
        <translation>Step Forward</translation>
    </message>
    <message>
        <source>Langkah mundur</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>Putar / Jeda</source>
        <translation>Play / Pause</translation>
    </message>
    <message>
        <source>Selesai</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Semua jalur terpendek</source>
        <translation>All Shortest Paths</translation>
    </message>
    <message>
        <source>Warnai menurut tingkat</source>
        <translation>Colour by Level</translation>
    </message>
    <message>
        <source>Isi</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Tentang kami...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>&amp;Arsip</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>S&amp;unting</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Tampilan</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Langkah</source>
        <translation>S&amp;teps</translation>
    </message>
    <message>
        <source>&amp;Bantuan</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>undo or redo and the step&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n verteks dipilih</source>
        <translation>
            <numerusform>%n vertex selected</numerusform>
            <numerusform>%n vertices selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Isi papan klip bukan graf.</source>
        <translation>The clipboard holds no graph.</translation>
    </message>
    <message>
        <source>Impor</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Ekspor</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Gambar PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Gambar SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Jenis berkas tidak dikenal: %1</source>
        <translation>Unknown file type: %1</translation>
    </message>
    <message>
        <source>Membaca %1...</source>
        <translation>Reading %1...</translation>
    </message>
    <message>
        <source>Ekspor seluruh graf? Pilih &quot;Tidak&quot; untuk gambar tampilan jendela saja.</source>
        <translation>Export the whole graph? Choose &quot;No&quot; for a picture of the window&apos;s view only.</translation>
    </message>
    <message>
        <source>Gambar SVG dan PDF dari tampilan ini terlalu kecil: perbesar tampilan, atau ekspor seluruh graf.</source>
        <translation>SVG and PDF pictures of this view are too small: zoom in, or export the whole graph.</translation>
    </message>
    <message>
        <source>Langkah</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Panel langkah</source>
        <translation>Step Panel</translation>
    </message>
    <message>
        <source>Al&amp;goritme</source>
        <translation>&amp;Algorithm</translation>
    </message>
    <message>
        <source>Bandingkan</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Bandingkan perlu verteks awal (START) dan verteks akhir (FINISH).</source>
        <translation>Compare needs a start vertex (START) and an end vertex (FINISH).</translation>
    </message>
    <message>
        <source>Buka terbaru</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>Kosongkan daftar</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Arsip %1 tidak ada lagi; arsip itu dihapus dari daftar &quot;Buka terbaru&quot;.</source>
        <translation>The file %1 is no longer there; it was taken off the &quot;Open Recent&quot; list.</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>tanpa nama</source>
        <translation>unnamed</translation>
    </message>
    <message>
        <source>Ada perubahan yang belum disimpan dari sesi sebelumnya (%1, %2). Pulihkan?</source>
        <translation>There are unsaved changes from an earlier session (%1, %2). Recover them?</translation>
    </message>
    <message>
        <source>Salinan pemulihan %1 tidak dapat dibaca (%2); salinan itu disimpan.</source>
        <translation>The recovery copy %1 cannot be read (%2); it is kept.</translation>
    </message>
</context>
<context>
    <name>SearchAlgorithms</name>
    <message>
        <source>untuk setiap verteks v: tingkat[v] ← 0</source>
        <translation>for every vertex v: level[v] ← 0</translation>
    </message>
    <message>
        <source>tingkat[START] ← 1; Q ← [START]</source>
        <translation>level[START] ← 1; Q ← [START]</translation>
    </message>
    <message>
        <source>selama FINISH belum bertingkat dan Q tidak kosong:</source>
        <translation>while FINISH has no level and Q is not empty:</translation>
    </message>
    <message>
        <source>  untuk setiap verteks u tingkat terbaru, berurutan:</source>
        <translation>  for each vertex u of the newest level, in order:</translation>
    </message>
    <message>
        <source>    untuk setiap tetangga w dari u:</source>
        <translation>    for each neighbour w of u:</translation>
    </message>
    <message>
        <source>      bila tingkat[w] = 0: tingkat[w] ← tingkat[u] + 1</source>
        <translation>      if level[w] = 0: level[w] ← level[u] + 1</translation>
    </message>
    <message>
        <source>  bila tak ada verteks baru bertingkat: tidak ada jalur</source>
        <translation>  if no vertex got a level: no path</translation>
    </message>
    <message>
        <source>jalur: dari FINISH mundur ke tetangga setingkat lebih rendah</source>
        <translation>path: from FINISH back to a neighbour one level lower</translation>
    </message>
    <message>
        <source>tidak ada jalur dari START ke FINISH</source>
        <translation>no path from START to FINISH</translation>
    </message>
    <message>
        <source>untuk setiap verteks v: dikunjungi[v] ← salah</source>
        <translation>for every vertex v: visited[v] ← false</translation>
    </message>
    <message>
        <source>kunjungi START: dikunjungi[START] ← benar; S ← [START]</source>
        <translation>visit START: visited[START] ← true; S ← [START]</translation>
    </message>
    <message>
        <source>selama S tidak kosong:</source>
        <translation>while S is not empty:</translation>
    </message>
    <message>
        <source>  u ← verteks teratas S</source>
        <translation>  u ← the vertex on top of S</translation>
    </message>
    <message>
        <source>  bila u = FINISH: jalurnya isi S, berhenti</source>
        <translation>  if u = FINISH: the path is S, stop</translation>
    </message>
    <message>
        <source>  w ← tetangga u berikutnya yang belum dikunjungi</source>
        <translation>  w ← the next neighbour of u not yet visited</translation>
    </message>
    <message>
        <source>  bila w ada:</source>
        <translation>  if there is such a w:</translation>
    </message>
    <message>
        <source>    kunjungi w: dikunjungi[w] ← benar; taruh w di atas S</source>
        <translation>    visit w: visited[w] ← true; push w on S</translation>
    </message>
    <message>
        <source>  bila tidak ada:</source>
        <translation>  else:</translation>
    </message>
    <message>
        <source>    ambil u dari S (mundur)</source>
        <translation>    pop u from S (go back)</translation>
    </message>
    <message>
        <source>untuk setiap verteks v: jarak[v] ← ∞</source>
        <translation>for every vertex v: dist[v] ← ∞</translation>
    </message>
    <message>
        <source>jarak[START] ← 0; Q ← {START}</source>
        <translation>dist[START] ← 0; Q ← {START}</translation>
    </message>
    <message>
        <source>selama Q tidak kosong:</source>
        <translation>while Q is not empty:</translation>
    </message>
    <message>
        <source>  u ← ambil dari Q verteks berjarak terkecil</source>
        <translation>  u ← take from Q the vertex of least distance</translation>
    </message>
    <message>
        <source>  tetapkan u: jarak[u] sudah pasti</source>
        <translation>  settle u: dist[u] is final</translation>
    </message>
    <message>
        <source>  bila u = FINISH: ikuti pendahulu ke START, berhenti</source>
        <translation>  if u = FINISH: follow the predecessors to START, stop</translation>
    </message>
    <message>
        <source>  untuk setiap tetangga w dari u yang belum tetap:</source>
        <translation>  for each neighbour w of u not settled:</translation>
    </message>
    <message>
        <source>    d ← jarak[u] + panjang(u, w)</source>
        <translation>    d ← dist[u] + length(u, w)</translation>
    </message>
    <message>
        <source>    bila d &lt; jarak[w]:</source>
        <translation>    if d &lt; dist[w]:</translation>
    </message>
    <message>
        <source>      jarak[w] ← d; pendahulu[w] ← u</source>
        <translation>      dist[w] ← d; pred[w] ← u</translation>
    </message>
    <message>
        <source>      masukkan w ke Q dengan kunci d</source>
        <translation>      put w into Q with key d</translation>
    </message>
    <message>
        <source>  u ← ambil dari Q verteks berkunci terkecil</source>
        <translation>  u ← take from Q the vertex of least key</translation>
    </message>
    <message>
        <source>      masukkan w ke Q dengan kunci d + h(w)</source>
        <translation>      put w into Q with key d + h(w)</translation>
    </message>
    <message>
        <source>untuk setiap verteks v: belum tercapai dari kedua sisi</source>
        <translation>for every vertex v: reached from neither side</translation>
    </message>
    <message>
        <source>QS ← [START]; QF ← [FINISH]</source>
        <translation>QS ← [START]; QF ← [FINISH]</translation>
    </message>
    <message>
        <source>selama QS dan QF tidak kosong:</source>
        <translation>while QS and QF are not empty:</translation>
    </message>
    <message>
        <source>  pilih sisi yang antreannya lebih pendek (START bila sama)</source>
        <translation>  pick the side with the shorter queue (START's on a tie)</translation>
    </message>
    <message>
        <source>  u ← ambil verteks pertama antrean sisi itu</source>
        <translation>  u ← take the first vertex of that side's queue</translation>
    </message>
    <message>
        <source>  untuk setiap tetangga w dari u:</source>
        <translation>  for each neighbour w of u:</translation>
    </message>
    <message>
        <source>    bila sisi lain sudah mencapai w:</source>
        <translation>    if the other side reached w:</translation>
    </message>
    <message>
        <source>      sambungkan kedua bagian di u–w, berhenti</source>
        <translation>      join the two halves at u–w, stop</translation>
    </message>
    <message>
        <source>    bila sisi ini belum mencapai w:</source>
        <translation>    if this side has not reached w:</translation>
    </message>
    <message>
        <source>      capai w dari u; taruh w di belakang antrean</source>
        <translation>      reach w from u; append w to the queue</translation>
    </message>
    <message>
        <source>Pencarian melebar (BFS)</source>
        <translation>Breadth-first search (BFS)</translation>
    </message>
    <message>
        <source>Pencarian mendalam (DFS)</source>
        <translation>Depth-first search (DFS)</translation>
    </message>
    <message>
        <source>Dijkstra (jarak sel)</source>
        <translation>Dijkstra (cell distance)</translation>
    </message>
    <message>
        <source>A* (jarak sel)</source>
        <translation>A* (cell distance)</translation>
    </message>
    <message>
        <source>BFS dua arah</source>
        <translation>Bidirectional BFS</translation>
    </message>
    <message>
        <source>Antrean (tingkat terbaru)</source>
        <translation>Queue (newest level)</translation>
    </message>
    <message>
        <source>Tumpukan (teratas dulu)</source>
        <translation>Stack (top first)</translation>
    </message>
    <message>
        <source>Antrean prioritas (kunci terkecil dulu)</source>
        <translation>Priority queue (least key first)</translation>
    </message>
    <message>
        <source>Antrean dari START</source>
        <translation>Queue from START</translation>
    </message>
    <message>
        <source>Antrean dari FINISH</source>
        <translation>Queue from FINISH</translation>
    </message>
</context>
<context>
    <name>SearchSteps</name>
    <message>
        <source>Langkah demi langkah perlu verteks awal (START) dan verteks akhir (FINISH).</source>
        <translation>Step by step needs a start vertex (START) and a finish vertex (FINISH).</translation>
    </message>
    <message>
        <source>Langkah demi langkah perlu verteks awal (START).</source>
        <translation>Step by step needs a start vertex (START).</translation>
    </message>
    <message>
        <source>Langkah demi langkah perlu verteks akhir (FINISH).</source>
        <translation>Step by step needs a finish vertex (FINISH).</translation>
    </message>
</context>
<context>
    <name>StepPanel</name>
    <message>
        <source>Langkah:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Garis depan:</source>
        <translation>Frontier:</translation>
    </message>
    <message>
        <source>Tercapai:</source>
        <translation>Reached:</translation>
    </message>
    <message>
        <source>Kecepatan</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Mundur</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Maju</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>%1 langkah/detik</source>
        <translation>%1 steps/second</translation>
    </message>
    <message>
        <source>Jeda</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Putar</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>%1 dari %2, tingkat %3</source>
        <translation>%1 of %2, level %3</translation>
    </message>
    <message numerus="yes">
        <source>%n verteks</source>
        <translation>
            <numerusform>%n vertex</numerusform>
            <numerusform>%n vertices</numerusform>
        </translation>
    </message>
    <message>
        <source>Pseudokode:</source>
        <translation>Pseudocode:</translation>
    </message>
    <message>
        <source>Ditetapkan:</source>
        <translation>Settled:</translation>
    </message>
    <message>
        <source>%1 dari %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 + %2 verteks</source>
        <translation>%1 + %2 vertices</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Bantuan Lintara</source>
        <translation>Lintara Help</translation>
    </message>
    <message>
        <source>Berkas bantuan tidak ditemukan: %1</source>
        <translation>The help file is not found: %1</translation>
    </message>
    <message>
        <source>Berkas bantuan tidak ditemukan. Sudah dicari di:
%1</source>
        <translation>The help file is not found. Looked in:
%1</translation>
    </message>
</context>
</TS>
