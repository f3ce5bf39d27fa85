/* Links every library of the web prefix into one program and uses each of
   them for real: run under node by scripts/web-deps.sh. Exits non-zero and
   says which library failed. */
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>
#include <sqlite3.h>
#include <zlib.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs one small job per library and turns the results into an exit code. Each check function
   returns nonzero for success, and main passes them one after another through CHECK, which prints
   a line and counts failures, so a failed check does not stop the later ones. Data is made and
   read back in memory, apart from the font file that the FreeType and SDL2_ttf checks open. The
   Vorbis check uses a Buffer as the encoder's output and then as the decoder's input. */
static int failures = 0;
/* The loop that runs once makes the macro a single statement, to be ended with a semicolon like a
   call. */
#define CHECK(what, cond) do { \
    if (cond) printf("ok   %s\n", what); \
    else { printf("FAIL %s (%s)\n", what, SDL_GetError()); failures++; } \
  } while (0)

static int check_zlib(void) {
  unsigned char in[4096], packed[8192], out[4096];
  for (int i = 0; i < 4096; ++i) in[i] = (unsigned char)(i % 7);
  /* Both lengths go in as the room available and come back as the bytes used, so they must be set
     before the calls. */
  uLongf packed_len = sizeof packed, out_len = sizeof out;
  if (compress(packed, &packed_len, in, sizeof in) != Z_OK) return 0;
  if (uncompress(out, &out_len, packed, packed_len) != Z_OK) return 0;
  /* The input repeats every seven bytes, so 4096 bytes must shrink to under 200; data merely
     stored would fail here. */
  return out_len == sizeof in && memcmp(in, out, sizeof in) == 0 && packed_len < 200;
}

/* Half a second of a 440 Hz tone encoded with vorbisenc into memory and
   decoded back with vorbisfile. */
typedef struct { unsigned char* data; size_t size, cap, pos; } Buffer;
static void put(Buffer* b, const unsigned char* p, long n) {
  /* Doubling the needed size keeps the copies few. A zeroed Buffer is a valid start, as realloc of
     a null pointer allocates. */
  if (b->size + n > b->cap) { b->cap = (b->size + n) * 2; b->data = realloc(b->data, b->cap); }
  memcpy(b->data + b->size, p, n); b->size += n;
}
/* Follows the contract of fread: it returns whole items, and 0 once pos has reached size, which
   vorbisfile takes as the end of the stream. */
static size_t buf_read(void* out, size_t size, size_t n, void* src) {
  Buffer* b = src;
  size_t want = size * n, left = b->size - b->pos;
  if (want > left) want = left;
  memcpy(out, b->data + b->pos, want); b->pos += want;
  return want / size;
}
static int check_vorbis(void) {
  enum { RATE = 22050, N = RATE / 2 };
  vorbis_info vi; vorbis_comment vc; vorbis_dsp_state vd; vorbis_block vb;
  ogg_stream_state os; ogg_page og; ogg_packet op, oh, oc, ob;
  Buffer b = {0};
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, RATE, 0.3f) != 0) return 0;
  vorbis_comment_init(&vc);
  vorbis_analysis_init(&vd, &vi); vorbis_block_init(&vd, &vb);
  ogg_stream_init(&os, 7);
  vorbis_analysis_headerout(&vd, &vc, &oh, &oc, &ob);
  ogg_stream_packetin(&os, &oh); ogg_stream_packetin(&os, &oc); ogg_stream_packetin(&os, &ob);
  /* Flushing forces out pages that are not yet full, so the three header packets end their page
     and audio starts on a fresh one, as Vorbis in Ogg requires. */
  while (ogg_stream_flush(&os, &og)) { put(&b, og.header, og.header_len); put(&b, og.body, og.body_len); }
  for (int done = 0, i = 0; !done;) {
    /* The 11025 samples go in as ten blocks of 1024 and one of 785. After that a write of 0 marks
       the end, the encoder flags its last packet, and the page carrying that flag ends the loop. */
    if (i < N) {
      int n = N - i < 1024 ? N - i : 1024;
      float** in = vorbis_analysis_buffer(&vd, n);
      for (int k = 0; k < n; ++k) in[0][k] = 0.5f * sinf(2.0f * 3.14159265f * 440.0f * (i + k) / RATE);
      vorbis_analysis_wrote(&vd, n); i += n;
    } else vorbis_analysis_wrote(&vd, 0);
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, NULL); vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          put(&b, og.header, og.header_len); put(&b, og.body, og.body_len);
          if (ogg_page_eos(&og)) done = 1;
        }
      }
    }
  }
  /* The info goes last because the encoder state still refers to it. */
  ogg_stream_clear(&os); vorbis_block_clear(&vb); vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc); vorbis_info_clear(&vi);
  OggVorbis_File vf;
  /* Without a seek callback the data is read as a plain forward stream. Without a close callback
     the Buffer stays with this function, which frees it at the end. */
  ov_callbacks cb = {buf_read, NULL, NULL, NULL};
  if (ov_open_callbacks(&b, &vf, NULL, 0, cb) != 0) return 0;
  long total = 0, got; int section; char pcm[4096]; double peak = 0;
  /* The arguments ask for little-endian, 16-bit, signed samples. */
  while ((got = ov_read(&vf, pcm, sizeof pcm, 0, 2, 1, &section)) > 0) {
    for (long k = 0; k + 1 < got; k += 2) {
      Sint16 v; memcpy(&v, pcm + k, 2);
      if (fabs(v / 32768.0) > peak) peak = fabs(v / 32768.0);
    }
    total += got / 2;
  }
  /* The length must match exactly, since the last page's position lets the decoder drop the
     padding. The peak may stray from the 0.5 that went in, as the coding is lossy. */
  int ok = ov_info(&vf, -1)->rate == RATE && total == N && peak > 0.4 && peak < 0.6;
  ov_clear(&vf); free(b.data);
  return ok;
}

static int sum_cb(void* arg, int n, char** values, char** names) {
  *(int*)arg = atoi(values[0]);
  /* Any other value would make sqlite3_exec abort the query. */
  return 0;
}

static int check_sqlite(void) {
  sqlite3* db = NULL;
  int sum = 0;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK) return 0;
  int rc = sqlite3_exec(db,
      "CREATE TABLE t(score INTEGER); INSERT INTO t VALUES (3),(4),(35);", NULL, NULL, NULL);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT sum(score) FROM t", sum_cb, &sum, NULL);
  sqlite3_close(db);
  return rc == SQLITE_OK && sum == 42;
}

/* An 8x4 RGBA image with one red pixel at (5, 2), written by libpng into
   memory and read back by it (zlib underneath both ways), as the game's
   pictures are. */
static int check_png(void) {
  unsigned char pixels[8 * 4 * 4] = {0};
  /* Row 2 of 8 pixels plus column 5 is pixel 21, at four bytes each offset 84. */
  unsigned char* red = pixels + (2 * 8 + 5) * 4;
  red[0] = 255; red[3] = 255;
  png_image image;
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 8; image.height = 4; image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  /* With no memory given, the call only works out the size; the second call writes the image. */
  if (!png_image_write_to_memory(&image, NULL, &size, 0, pixels, 0, NULL)) return 0;
  void* mem = malloc(size);
  if (!mem || !png_image_write_to_memory(&image, mem, &size, 0, pixels, 0, NULL)) return 0;
  png_image back;
  memset(&back, 0, sizeof back);
  back.version = PNG_IMAGE_VERSION;
  unsigned char read[8 * 4 * 4];
  int ok = png_image_begin_read_from_memory(&back, mem, size) && back.width == 8 && back.height == 4;
  if (ok) {
    /* Set after the header has been read, which fills in the file's own format. It chooses the
       layout of the output, so the offsets below match those of the source. */
    back.format = PNG_FORMAT_RGBA;
    ok = png_image_finish_read(&back, NULL, read, 0, NULL) != 0;
  }
  /* Not before the read is finished, since libpng reads from this memory until then. */
  free(mem);
  if (!ok) return 0;
  const unsigned char* p = read + (2 * 8 + 5) * 4;
  /* The pixel straight above the red one must still be transparent, which shows that the rows kept
     their places. */
  const unsigned char* q = read + (1 * 8 + 5) * 4;
  return p[0] == 255 && p[1] == 0 && p[3] == 255 && q[3] == 0;
}

static int check_freetype(const char* font) {
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib)) return 0;
  /* The order matters: face is set only if the font opened, and the later tests read it. */
  int ok = FT_New_Face(lib, font, 0, &face) == 0 && face->num_glyphs > 100 &&
           FT_Get_Char_Index(face, 0x3042) != 0; /* HIRAGANA LETTER A */
  /* Also releases the face opened from this library. */
  FT_Done_FreeType(lib);
  return ok;
}

static int check_ttf(const char* font) {
  if (TTF_Init() != 0) return 0;
  TTF_Font* f = TTF_OpenFont(font, 16);
  if (!f) return 0;
  SDL_Color white = {255, 255, 255, 255};
  /* The three escaped bytes are U+3042, the character the FreeType check looks up. */
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, "\xe3\x81\x82 Tock", white);
  int ok = s && s->w > 30 && s->h >= 14;
  if (ok) { /* some pixel must be inked */
    /* Cleared so that only an inked pixel can set it again. The top byte of each blended pixel is
       its alpha, and both loops stop at the first one above 128. */
    ok = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h && !ok; ++y)
      for (int x = 0; x < s->w && !ok; ++x)
        ok = ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] >> 24 > 128;
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  TTF_CloseFont(f);
  TTF_Quit();
  return ok;
}

/* A 100 ms mono 16-bit WAV made in memory, and SDL2_mixer with its Ogg
   Vorbis decoder. */
static int check_mixer(void) {
  enum { RATE = 22050, N = RATE / 10 };
  static unsigned char wav[44 + N * 2];
  unsigned char* h = wav;
  /* 2205 samples of two bytes make 4410. The RIFF size below is 36 more, the whole file less its
     first eight bytes. */
  Uint32 data = N * 2;
  memcpy(h, "RIFF", 4); SDL_memcpy(h + 4, &(Uint32){36 + data}, 4);
  memcpy(h + 8, "WAVEfmt ", 8);
  SDL_memcpy(h + 16, &(Uint32){16}, 4); SDL_memcpy(h + 20, &(Uint16){1}, 2);
  SDL_memcpy(h + 22, &(Uint16){1}, 2); SDL_memcpy(h + 24, &(Uint32){RATE}, 4);
  SDL_memcpy(h + 28, &(Uint32){RATE * 2}, 4); SDL_memcpy(h + 32, &(Uint16){2}, 2);
  SDL_memcpy(h + 34, &(Uint16){16}, 2); memcpy(h + 36, "data", 4);
  SDL_memcpy(h + 40, &data, 4);
  for (int i = 0; i < N; ++i) {
    /* 25 samples high and 25 low make a square wave of 22050 / 50 = 441 Hz. */
    Sint16 v = (Sint16)((i % 50 < 25) ? 8000 : -8000);
    SDL_memcpy(h + 44 + i * 2, &v, 2);
  }
  /* node has no audio device (and a build without threads no dummy one), so
     the WAV goes through SDL's loader and the mixer shows its Ogg decoder;
     playback itself is exercised in the browser. */
  SDL_AudioSpec spec;
  Uint8* buf = NULL;
  Uint32 len = 0;
  /* The 1 hands the stream to the loader, which closes it in any case. */
  int ok = SDL_LoadWAV_RW(SDL_RWFromConstMem(wav, sizeof wav), 1, &spec, &buf, &len) != NULL &&
           spec.freq == RATE && spec.channels == 1 && len == N * 2;
  SDL_FreeWAV(buf);
  const SDL_version* v = Mix_Linked_Version();
  /* Mix_Init returns the set of decoders that are ready, so the Ogg bit is tested on its own. */
  ok = ok && v->major == 2 && (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == MIX_INIT_OGG;
  Mix_Quit();
  return ok;
}

int main(int argc, char** argv) {
  const char* font = argc > 1 ? argv[1] : "/font.ttf";
  SDL_version linked;
  SDL_GetVersion(&linked);
  /* SDL_Init(0) starts no subsystem, so it needs neither a display nor an audio device. */
  CHECK("SDL2 version", linked.major == 2 && SDL_Init(0) == 0);
  CHECK("zlib round trip", check_zlib());
  CHECK("sqlite3 query", check_sqlite());
  CHECK("libpng round trip", check_png());
  CHECK("freetype", check_freetype(font));
  CHECK("SDL2_ttf", check_ttf(font));
  CHECK("WAV + SDL2_mixer (OGG)", check_mixer());
  CHECK("libogg + libvorbis round trip", check_vorbis());
  SDL_Quit();
  /* The 8 is the number of CHECK lines above and must change with them. */
  printf("%d passed, %d failed\n", 8 - failures, failures);
  return failures == 0 ? 0 : 1;
}
