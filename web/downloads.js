// Files the page hands to the player as downloads: the progress file and a result's picture.
mergeInto(LibraryManager.library, {
  // A download of `blob` named `name`. The link's address stays valid for a minute: a browser
  // that starts the download a little after the click (a busy phone) still finds it.
  $sharikDownload: function(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  },

  // The text `text` downloaded as the file `name` of the kind `type`.
  sharik_download_text__deps: ['$sharikDownload'],
  sharik_download_text: function(text, name, type) {
    sharikDownload(new Blob([UTF8ToString(text)], {type: UTF8ToString(type)}),
                   UTF8ToString(name));
  },
});
