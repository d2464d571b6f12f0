// Joined to the module's JavaScript (emcc --post-js), where emscripten's GL object and the
// instance's Module are in scope.
(function () {
  // When Qt makes the window's WebGL context, emscripten turns on every extension the browser
  // offers, each one a round trip to the browser's GPU process: about a third of a second before
  // the first frame. Qt's compositor only draws the window's image as a texture, so the context
  // offers Qt just the extensions that emscripten itself turns on for its own GL functions, and no
  // more. What Qt is offered (glGetString(GL_EXTENSIONS) reads the same list) is then exactly what
  // is on, so Qt never calls into an extension that is off.
  var turnedOnByEmscripten = [
    "ANGLE_instanced_arrays", "OES_vertex_array_object", "WEBGL_draw_buffers", "WEBGL_multi_draw",
    "WEBGL_draw_instanced_base_vertex_base_instance",
    "WEBGL_multi_draw_instanced_base_vertex_base_instance",
  ];
  var turnOnOffered = GL.initExtensions;
  GL.initExtensions = function (context) {
    var gl = (context || GL.currentContext).GLctx;
    var offered = (gl.getSupportedExtensions() || []).filter(function (name) {
      return turnedOnByEmscripten.indexOf(name) >= 0;
    });
    gl.getSupportedExtensions = function () { return offered.slice(); };
    turnOnOffered(context);
  };

  // A browser without WebGL gives Qt no context; Qt then draws nothing, each time it tries. The
  // page is told instead (onNoWebGL), so that it can say what the game needs.
  var makeContext = GL.createContext;
  GL.createContext = function (canvas, attributes) {
    var handle = makeContext.call(GL, canvas, attributes);
    if (!handle && typeof Module["onNoWebGL"] === "function") Module["onNoWebGL"]();
    return handle;
  };
})();
